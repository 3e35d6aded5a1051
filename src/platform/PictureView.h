#pragma once

#include <QWidget>

#include <functional>

// A native child window that the window system's copy of the graph's picture is shown in. Qt
// neither paints nor flushes it: an expose asks the owner to show that area again.
class PictureView : public QWidget {
    Q_OBJECT

public:
    PictureView(QWidget* parent, std::function<void(const QRect&)> exposed);
    QPaintEngine* paintEngine() const override { return nullptr; }

Q_SIGNALS:
    // The native window was made again (its id changed): the copy must be made anew.
    void windowChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::function<void(const QRect&)> m_exposed;
};
