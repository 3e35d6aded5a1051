/*
 * Files each visible application entry under up to three keys, all bare file names, so find()
 * matches only a name without its folders. Each key holds its own copy of the entry, and a later
 * file can still fill keys that earlier ones left free.
 */
#include "apps/DesktopEntryIndex.h"

#include "platform/DesktopEntryKeys.h"

namespace {

// Without a slash lastIndexOf() gives -1, so the whole text is returned.
QString baseName(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

QString DesktopEntryIndex::executable(const QString& exec) {
    const QStringList words = exec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype i = 0;
    // "env -u LANG A=1 /usr/bin/foo %U" steps over LANG with the extra ++i, passes A=1, stops at
    // the path and gives "foo".
    if (i < words.size() && baseName(words[i]) == QLatin1String("env")) {
        // env's variables and options; -u takes the name of a variable.
        for (++i; i < words.size(); ++i) {
            if (words[i] == QLatin1String("-u"))
                ++i;
            else if (!words[i].contains(QLatin1Char('=')) && !words[i].startsWith(QLatin1Char('-')))
                break;
        }
    }
    // An empty command, or env with no program after it; add() skips the empty key.
    if (i >= words.size())
        return {};
    QString word = words[i];
    word.remove(QLatin1Char('"'));
    return baseName(word);
}

void DesktopEntryIndex::add(const QString& fileName, const QByteArray& text,
                            const QString& language) {
    const QHash<QString, QString> keys = DesktopEntryKeys::read(text);
    if (keys.value(QStringLiteral("Type")) != QLatin1String("Application") ||
        keys.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return;
    // "de_DE" gives "de"; an empty or missing translation falls through to the next key.
    const QString lang = language.section(QLatin1Char('_'), 0, 0);
    DesktopEntry entry;
    for (const QString& key : {QStringLiteral("Name[%1]").arg(language),
                               QStringLiteral("Name[%1]").arg(lang), QStringLiteral("Name")}) {
        entry.name = keys.value(key);
        if (!entry.name.isEmpty())
            break;
    }
    entry.icon = keys.value(QStringLiteral("Icon"));
    if (entry.name.isEmpty())
        return;
    QString own = fileName;
    if (own.endsWith(QLatin1String(".desktop")))
        own.chop(8);
    // The contains() check also covers names that repeat within one entry.
    for (const QString& name : {executable(keys.value(QStringLiteral("Exec"))),
                                baseName(keys.value(QStringLiteral("TryExec"))), own})
        if (!name.isEmpty() && !m_entries.contains(name))
            m_entries.insert(name, entry);
}

std::optional<DesktopEntry> DesktopEntryIndex::find(const QString& executable) const {
    const auto it = m_entries.find(executable);
    if (it == m_entries.end())
        return std::nullopt;
    return *it;
}
