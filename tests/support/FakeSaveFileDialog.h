#pragma once

#include "platform/SaveFileDialog.h"

#include <QStringList>

// Answers with the path the test chose (empty: cancelled) and records what was asked.
class FakeSaveFileDialog : public SaveFileDialog {
public:
    QString answer;
    QStringList suggested;
    QString askSaveFileName(QWidget*, const QString&, const QString& suggestedPath,
                            const QString&) override {
        suggested << suggestedPath;
        return answer;
    }
};
