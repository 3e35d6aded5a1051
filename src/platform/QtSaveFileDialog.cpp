/*
 * Asks through Qt's static file dialog, which returns only once the user has chosen or cancelled.
 */
#include "platform/QtSaveFileDialog.h"

#include <QFileDialog>

QString QtSaveFileDialog::askSaveFileName(QWidget* parent, const QString& caption,
                                          const QString& suggestedPath, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}
