#pragma once

#include <QByteArray>
#include <QPoint>
#include <QtGlobal>

// Colours are 0x00BBGGRR; a value with the top bit set names a system colour by its index.
namespace GraphColors {
constexpr qint32 ButtonFace = qint32(0x8000000Fu);
constexpr qint32 ButtonText = qint32(0x80000012u);
constexpr qint32 Black = 0x000000;
constexpr qint32 Red = 0x0000FF;
constexpr qint32 Green = 0x00FF00;
constexpr qint32 Yellow = 0x00FFFF;
constexpr qint32 Teal = 0x808000;
} // namespace GraphColors

// The drawing surface's own properties, as a newly made surface has them. A picture is the
// image file's bytes; an empty array is no picture.
struct SurfaceProperties {
    qint16 BorderStyle = 0;
    bool AutoRedraw = false;
    qint32 BackColor = GraphColors::ButtonFace;
    qint32 ForeColor = GraphColors::ButtonText;
    qint16 DrawMode = 13; // copy pen
    qint16 DrawStyle = 0; // solid
    qint16 DrawWidth = 1;
    QByteArray Picture;
    qint32 FillColor = GraphColors::Black;
    qint16 FillStyle = 1; // transparent; the graph never changes it
    QByteArray MaskPicture;
    qint32 MaskColor = GraphColors::ButtonFace;
    qint16 MousePointer = 0;
    QByteArray MouseIcon;
    QPoint penPosition; // where the last drawing call left the pen

    // The surface's limits; a value outside fails with "Invalid property value".
    static void checkBorderStyle(qint32 value) { check(value, 0, 1); }
    static void checkDrawMode(qint32 value) { check(value, 1, 16); }
    static void checkDrawStyle(qint32 value) { check(value, 0, 6); }
    static void checkDrawWidth(qint32 value) { check(value, 1, 32767); }
    static void checkMousePointer(qint32 value);

    static constexpr int InvalidPropertyValue = 380;
    static constexpr qint16 DrawModeNop = 11;
    static constexpr qint16 DrawStyleTransparent = 5;
    static constexpr qint16 MousePointerCustom = 99;

private:
    static void check(qint32 value, qint32 low, qint32 high);
};
