#pragma once

#include "usage/ProgramUsageRow.h"
#include "usage/UsageReport.h"

#include <QCoreApplication>

class DesktopEntrySource;

// What each program used of an adapter's (or of all network cards') bytes over a report's
// lines: the programs by their total, the other users' programs, and the rest, which no
// program was seen moving (UDP, connections too short to be seen, the packets' headers, the
// time the meter was closed). The three add up to the lines' sum, to the byte.
class ProgramReport {
    Q_DECLARE_TR_FUNCTIONS(ProgramReport)

public:
    enum class Span { Days, Months, Hours };
    struct Program {
        QString executable;
        QString name; // the desktop's name for it, or the executable's
        qint64 download = 0;
        qint64 upload = 0;
        qint64 total() const { return download + upload; }
    };

    // lines: the report the program's figures are part of (UsageReport's, newest first); names:
    // the desktop's names for the programs, or none.
    ProgramReport(const UsageHistory& history, const QString& adapter,
                  const QList<UsageTotal>& lines, Span span, DesktopEntrySource* names = nullptr);

    const QList<Program>& programs() const { return m_programs; }
    qint64 otherDownload() const { return m_other.first; }
    qint64 otherUpload() const { return m_other.second; }
    qint64 restDownload() const { return m_download - m_attributed.first - m_other.first; }
    qint64 restUpload() const { return m_upload - m_attributed.second - m_other.second; }
    qint64 download() const { return m_download; }
    qint64 upload() const { return m_upload; }
    qint64 total() const { return m_download + m_upload; }
    // What share of the total these bytes are, "12.5 %" in the locale's digits; "-" without
    // a total.
    QString shareText(qint64 bytes) const;

    static QString otherUsersName() { return tr("Other users' programs"); }
    static QString notAttributedName() { return tr("Not attributed"); }

private:
    QList<Program> m_programs;
    std::pair<qint64, qint64> m_other{0, 0};
    std::pair<qint64, qint64> m_attributed{0, 0};
    qint64 m_download = 0;
    qint64 m_upload = 0;
};
