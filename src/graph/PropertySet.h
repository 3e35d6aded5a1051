#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// A control's persisted set of named values, kept by its host with the form. Keys are held in
// lower case, in the order they were first written; a value equal to its default is not kept.
// Values are typed as written, or texts when loaded from form data; the typed reads convert
// and fail with the error numbers the host's error boxes show.
class PropertySet {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const;
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue);

    double readDouble(const QString& name, double defaultValue) const;
    qint32 readInt32(const QString& name, qint32 defaultValue) const;
    qint16 readInt16(const QString& name, qint16 defaultValue) const;
    bool readBool(const QString& name, bool defaultValue) const;
    QByteArray readPicture(const QString& name) const; // none by default

    // Puts a loaded value in, without the default rule.
    void insert(const QString& name, const QVariant& value);
    bool contains(const QString& name) const { return indexOf(name) >= 0; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    QStringList keys() const;
    // The value as text, the way form data holds it.
    QString text(const QString& name) const;

    static constexpr int TypeMismatch = 13;

private:
    qsizetype indexOf(const QString& name) const;
    qint64 readInteger(const QString& name, qint64 defaultValue, qint64 low, qint64 high) const;

    QList<QPair<QString, QVariant>> m_entries;
};
