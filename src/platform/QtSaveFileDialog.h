/*
 * Lets callers ask for a save path through SaveFileDialog without naming a toolkit class.
 */
#pragma once

#include "platform/SaveFileDialog.h"

// The toolkit's own file dialog.
class QtSaveFileDialog : public SaveFileDialog {
public:
    QString askSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                            const QString& filter) override;
};
