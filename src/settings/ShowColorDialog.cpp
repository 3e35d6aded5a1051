/*
 * Copies the seed's sixteen custom colours into Qt's shared set, runs the dialog and, once a
 * colour is accepted, copies the set back into the result, four bytes a colour: red, green, blue
 * and a zero.
 */
#include "settings/ShowColorDialog.h"

#include "platform/OleColor.h"

#include <QColorDialog>

ColorSelection ShowColorDialog(QWidget* owner, const ColorSelection& seed, qint32 /*flags*/) {
    ColorSelection result;
    result.Color = -1;
    // The dialog's custom colours are shared by all its instances: seed them from the buffer.
    QByteArray buffer = seed.seedBuffer();
    // A char may be signed: quint8 keeps a byte of 0xFF at 255 instead of -1, which would make the
    // QColor invalid.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(
            i, QColor(quint8(buffer[i * 4]), quint8(buffer[i * 4 + 1]), quint8(buffer[i * 4 + 2])));
    QColorDialog dialog(owner);
    dialog.setCurrentColor(Qt::black); // no preset colour
    dialog.setOption(QColorDialog::DontUseNativeDialog, false);
    if (dialog.exec() != QDialog::Accepted)
        return result;
    result.Color = OleColor::fromQColor(dialog.selectedColor());
    for (int i = 0; i < 16; ++i) {
        const QColor c = QColorDialog::customColor(i);
        buffer[i * 4] = char(c.red());
        buffer[i * 4 + 1] = char(c.green());
        buffer[i * 4 + 2] = char(c.blue());
        buffer[i * 4 + 3] = 0;
    }
    result.readCustomColors(buffer);
    return result;
}
