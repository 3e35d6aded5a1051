/*
 * Finds values by a linear search over lower-cased keys and turns them into the type the caller
 * asks for. The typed reads go through ReadProperty, so a missing name yields the caller's
 * default, which is then converted like a stored value. Numbers pass through a double, whether
 * stored as numbers or as text; a failed conversion throws a type mismatch, a whole number outside
 * its range an overflow.
 */
#include "graph/PropertySet.h"

#include "platform/WtError.h"
#include "settings/SettingText.h"

#include <cmath>

namespace {

[[noreturn]] void typeMismatch() {
    throw WtError(PropertySet::TypeMismatch, QStringLiteral("Type mismatch"));
}

bool isText(const QVariant& value) {
    return value.metaType().id() == QMetaType::QString;
}

} // namespace

qsizetype PropertySet::indexOf(const QString& name) const {
    const QString key = name.toLower();
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first == key)
            return i;
    }
    return -1;
}

QVariant PropertySet::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    const qsizetype i = indexOf(name);
    return i < 0 ? defaultValue : m_entries[i].second;
}

void PropertySet::WriteProperty(const QString& name, const QVariant& value,
                                const QVariant& defaultValue) {
    const qsizetype i = indexOf(name);
    // A value back at its default drops its entry, so a later read gives whatever default it is
    // passed; writing another value then appends the key at the end.
    if (value == defaultValue) {
        if (i >= 0)
            m_entries.removeAt(i);
        return;
    }
    insert(name, value);
}

void PropertySet::insert(const QString& name, const QVariant& value) {
    const qsizetype i = indexOf(name);
    if (i >= 0)
        m_entries[i].second = value;
    else
        m_entries.append({name.toLower(), value});
}

QStringList PropertySet::keys() const {
    QStringList out;
    for (const auto& entry : m_entries)
        out.append(entry.first);
    return out;
}

QString PropertySet::text(const QString& name) const {
    const QVariant value = ReadProperty(name, QVariant());
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return SettingText::fromBool(value.toBool());
    case QMetaType::Double:
        // 17 significant digits bring a finite double back from its text unchanged.
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray().toBase64());
    default:
        return value.toString();
    }
}

double PropertySet::readDouble(const QString& name, double defaultValue) const {
    const QVariant value = ReadProperty(name, defaultValue);
    bool ok = false;
    const double d = isText(value) ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    if (!ok)
        typeMismatch();
    return d;
}

qint64 PropertySet::readInteger(const QString& name, qint64 defaultValue, qint64 low,
                                qint64 high) const {
    const QVariant value = ReadProperty(name, defaultValue);
    bool ok = false;
    const double d = isText(value) ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    // NaN has to stop here: both range comparisons below are false for it, so it would reach the
    // cast to qint64.
    if (!ok || !std::isfinite(d))
        typeMismatch();
    // Rounded before the range test: in a 16-bit read 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and overflows.
    const double r = SettingText::roundHalfEven(d);
    if (r < double(low) || r > double(high))
        throw WtError(WtError::Overflow, QStringLiteral("Overflow"));
    return qint64(r);
}

qint32 PropertySet::readInt32(const QString& name, qint32 defaultValue) const {
    return qint32(readInteger(name, defaultValue, INT32_MIN, INT32_MAX));
}

qint16 PropertySet::readInt16(const QString& name, qint16 defaultValue) const {
    return qint16(readInteger(name, defaultValue, INT16_MIN, INT16_MAX));
}

bool PropertySet::readBool(const QString& name, bool defaultValue) const {
    const QVariant value = ReadProperty(name, defaultValue);
    if (!isText(value))
        return value.toBool();
    const std::optional<bool> b = SettingText::toBool(value.toString());
    if (!b)
        typeMismatch();
    return *b;
}

QByteArray PropertySet::readPicture(const QString& name) const {
    const QVariant value = ReadProperty(name, QByteArray());
    // Base64 is the form text() gives to bytes, so a picture saved as text loads again here.
    if (isText(value))
        return QByteArray::fromBase64(value.toString().toLatin1());
    if (value.metaType().id() != QMetaType::QByteArray)
        typeMismatch();
    return value.toByteArray();
}
