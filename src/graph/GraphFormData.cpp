#include "graph/GraphFormData.h"

#include "platform/WtError.h"

#include <algorithm>

namespace {

// The main window's form: the toolkit's own size keys and the three kept properties.
const char* const MainWindowForm = R"(Begin Wiretach.SuperGraph Graph
   _extentx = 3519
   _extenty = 1296
   forecolor = 65535
   drawwidth = 1
   gridsize = 128
End
)";

[[noreturn]] void malformed() {
    throw WtError(PropertySet::TypeMismatch, QStringLiteral("Type mismatch"));
}

// Plain parsing rather than a regular expression: the form is read on every start, and the
// regular expression engine alone would add half a megabyte to the meter's memory.
bool isKeyStart(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}
bool isKeyChar(QChar c) {
    return isKeyStart(c) || (c >= u'0' && c <= u'9');
}

} // namespace

PropertySet GraphFormData::mainWindowGraph() {
    return parse(QString::fromLatin1(MainWindowForm));
}

PropertySet GraphFormData::parse(const QString& text, QString* typeName, QString* instanceName) {
    PropertySet set;
    bool open = false, closed = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (closed)
            malformed();
        if (!open) {
            // "Begin TYPE NAME"
            const QStringList words = line.simplified().split(QLatin1Char(' '));
            if (words.size() != 3 || words[0] != QLatin1String("Begin"))
                malformed();
            if (typeName)
                *typeName = words[1];
            if (instanceName)
                *instanceName = words[2];
            open = true;
        } else if (line == QLatin1String("End")) {
            closed = true;
        } else {
            // "key = value": the key is a name, the value whatever follows the sign
            const qsizetype sign = line.indexOf(QLatin1Char('='));
            const QString key = line.left(sign).trimmed();
            if (sign < 0 || key.isEmpty() || !isKeyStart(key[0]) ||
                !std::all_of(key.begin(), key.end(), isKeyChar))
                malformed();
            set.insert(key, line.mid(sign + 1).trimmed());
        }
    }
    if (!closed)
        malformed();
    return set;
}

QString GraphFormData::format(const QString& typeName, const QString& instanceName,
                              const PropertySet& set) {
    QString out = QStringLiteral("Begin %1 %2\n").arg(typeName, instanceName);
    for (const QString& key : set.keys())
        out += QStringLiteral("   %1 = %2\n").arg(key, set.text(key));
    out += QStringLiteral("End\n");
    return out;
}
