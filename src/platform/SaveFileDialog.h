#pragma once

#include <QString>

class QWidget;

// Asks the user where to save a file; empty when the user cancelled.
class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;
    virtual QString askSaveFileName(QWidget* parent, const QString& caption,
                                    const QString& suggestedPath, const QString& filter) = 0;
};
