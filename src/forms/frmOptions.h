#pragma once

#include <QDialog>
#include <array>
#include <optional>

class ColorSwatch;
class ModWiretach;
class OptionsHost;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The options dialog: the adapter and every display setting. Modeless; edits live in the
// controls until Apply or Close saves them.
class frmOptions : public QDialog {
    Q_OBJECT

public:
    frmOptions(ModWiretach& mod, OptionsHost& host, QWidget* parent = nullptr);
    ~frmOptions() override;

    // Reloads the settings and fills the controls; false when there is no adapter at all and
    // the program is ending.
    bool Form_Load();
    void SaveSettings();
    void cmdOK_Click();
    void cmdClose_Click();
    void cmdCancel_Click();
    void cmdRestore_Click();
    void cmdColor_Click(short index);
    // The tray's item changed the choice while the dialog is open.
    void showClickThrough(bool on);

    // The selected adapter entry's text; nothing when no entry is selected (or text was typed).
    std::optional<QString> selectedAdapter() const;

    void reject() override;

    // The row of buttons, in twips from the top: under the groups.
    static constexpr int ButtonsTop = 9600;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void place(QWidget* w, int left, int top, int width, int height);
    static void shrinkToFit(QLabel* label);
    // A check box or radio button whose caption (a translation) is longer than its rectangle
    // takes the free room to its right; the English captions fit as they are.
    static void widenToCaption(QWidget* control);
    static void fillValueCombo(QComboBox* box, const QStringList& texts, const QList<int>& values,
                               int setting, int fallbackIndex);
    bool adapterSelectedOrSay();
    // Writes or removes the login start entry when the box differs from it; one message when
    // that fails.
    void applyAutostart();
    bool automaticSelected() const;
    // The interface Automatic follows now, beside the bits check box.
    void showFollowed();
    // Clicks pass through only where the tray's menu can take it back.
    void clickThroughToggled(bool on);

    ModWiretach& m_mod;
    OptionsHost& m_host;

    QComboBox* cbAdapter = nullptr;
    QComboBox* cbSpeed = nullptr;
    QComboBox* cbRefresh = nullptr;
    QComboBox* cbAverage = nullptr;
    QComboBox* cbTrayIcon = nullptr; // the activity pictures or the rates
    QListWidget* lstShow = nullptr;
    std::array<QRadioButton*, 2> OptGraphType{};
    QCheckBox* chkShowGraph = nullptr;
    QCheckBox* chkShowGraphIn = nullptr;
    QCheckBox* chkShowGraphOut = nullptr;
    QCheckBox* chkOnTop = nullptr;
    QCheckBox* chkStartMin = nullptr;
    QCheckBox* chkUseBits = nullptr;
    QCheckBox* chkAutostart = nullptr;
    QSpinBox* spnOpacity = nullptr; // percent
    QCheckBox* chkClickThrough = nullptr;
    QCheckBox* chkHideFullScreen = nullptr;
    QCheckBox* chkLockPosition = nullptr;
    QCheckBox* chkTrayLabel = nullptr; // the rates as a label beside the icon
    QLabel* lblFollowed = nullptr;
    QDoubleSpinBox* spnUsageLimit = nullptr; // GB, 0 for no limit
    QSpinBox* spnUsageLimitDay = nullptr;
    QCheckBox* chkProgramHistory = nullptr;
    // The limit as loaded: shown in GB it may be rounded, and an untouched value stays exact.
    qint32 m_loadedLimitMB = 0;
    double m_loadedLimitShown = 0;
    ColorSwatch* clrIn = nullptr;
    ColorSwatch* clrOut = nullptr;
    ColorSwatch* clrGrid = nullptr;
    ColorSwatch* clrGraphBackColor = nullptr;
    ColorSwatch* clrLabelBackColorIn = nullptr;
    ColorSwatch* clrLabelBackColorOut = nullptr;
    std::array<QPushButton*, 6> cmdColor{};
};
