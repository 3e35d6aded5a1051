/*
 * Range checks behind the property setters: a value outside its limits throws, while the custom
 * pointer passes beside 0 to 15.
 */
#include "graph/SurfaceProperties.h"

#include "platform/WtError.h"

void SurfaceProperties::check(qint32 value, qint32 low, qint32 high) {
    if (value < low || value > high)
        throw WtError(InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

void SurfaceProperties::checkMousePointer(qint32 value) {
    if (value != MousePointerCustom)
        check(value, 0, 15);
}
