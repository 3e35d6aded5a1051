/*
 * Runs a single step through StepRunner with scripted message box answers and checks what comes
 * back. Each data row says how many calls of the step fail and which answers are queued, then
 * gives the expected number of calls, the result of run and the number of abort callbacks. The
 * queue lives in FakeMessageBoxes, which also records the boxes shown, so no real dialog opens.
 */
#include "forms/StepRunner.h"
#include "platform/WtError.h"
#include "support/FakeMessageBoxes.h"

#include <QTest>

using Answer = MessageBoxes::Answer;

class TestStepRunner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A step that fails `failures` times, answered from `answers`.
    void errorBox_data() {
        QTest::addColumn<int>("failures");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<int>("aborts");
        QTest::newRow("no failure") << 0 << QList<Answer>{} << 1 << true << 0;
        QTest::newRow("ignore goes on") << 5 << QList<Answer>{Answer::Ignore} << 1 << true << 0;
        QTest::newRow("retry runs it again") << 1 << QList<Answer>{Answer::Retry} << 2 << true << 0;
        QTest::newRow("retry, retry, ignore")
            << 5 << QList<Answer>{Answer::Retry, Answer::Retry, Answer::Ignore} << 3 << true << 0;
        QTest::newRow("abort ends") << 5 << QList<Answer>{Answer::Abort} << 1 << false << 1;
    }
    void errorBox() {
        QFETCH(int, failures);
        QFETCH(QList<Answer>, answers);
        QFETCH(int, calls);
        QFETCH(bool, goOn);
        QFETCH(int, aborts);
        FakeMessageBoxes boxes;
        boxes.answers = answers;
        int aborted = 0;
        StepRunner runner(boxes, [&] { ++aborted; });
        int called = 0;
        const bool result = runner.run([&] {
            // The first `failures` calls throw and later ones succeed. With one failure and Retry,
            // call 1 throws and call 2 passes, so `called` ends at 2.
            if (++called <= failures)
                throw WtError(387, QStringLiteral("Not available in design mode"));
        });
        QCOMPARE(called, calls);
        QCOMPARE(result, goOn);
        QCOMPARE(aborted, aborts);
        // Every failed call uses up one answer, so the smaller number counts: 5 failures with 3
        // answers show 3 boxes, 0 failures show none.
        QCOMPARE(boxes.shown.size(), std::min(failures, int(answers.size())));
        if (!boxes.shown.isEmpty()) {
            QCOMPARE(boxes.shown.first().text,
                     QStringLiteral("Error: 387\r\nNot available in design mode"));
            QCOMPARE(boxes.shown.first().buttons, MessageBoxes::Buttons::AbortRetryIgnore);
        }
        // After Abort no further step runs.
        if (!goOn)
            QVERIFY(!runner.run([&] { ++called; }));
    }
};

QTEST_GUILESS_MAIN(TestStepRunner)
#include "tst_steprunner.moc"
