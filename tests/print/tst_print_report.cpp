#include "print_report.h"
#include "recording_printer.h"
#include "sample_report.h"

#include <QtTest>

using namespace korvanta;
using namespace korvanta::testing;

namespace {

LabelText from(const QHash<QString, QString>& labels) {
    return [labels](const QString& name) {
        // A label the report has no business reading shows up in the output.
        return labels.value(name, u"<"_s + name + u">"_s);
    };
}

} // namespace

class PrintReportTest : public QObject {
    Q_OBJECT

private slots:
    void printsEveryLineAsTheScreenHasIt();
    void reportShape();
    void emptyLabelPrintsAsNothing_data();
    void emptyLabelPrintsAsNothing();
    void failureStopsAtThatStep_data();
    void failureStopsAtThatStep();
};

void PrintReportTest::printsEveryLineAsTheScreenHasIt() {
    RecordingPrinter printer;
    QVERIFY(printReport(printer, from(sampleLabels())));
    const QStringList expected = sampleReportLines();
    QCOMPARE(printer.lines.size(), expected.size());
    for (int n = 0; n < expected.size(); ++n)
        QVERIFY2(printer.lines[n] == expected[n],
                 qPrintable(u"line %1:\n  got  [%2]\n  want [%3]"_s.arg(n + 1).arg(printer.lines[n],
                                                                                   expected[n])));
    QCOMPARE(printer.trace(), (QStringList{u"size 12"_s, u"face Arial"_s, u"line x6"_s,
                                           u"size 10"_s, u"line x40"_s, u"end"_s}));
}

void PrintReportTest::reportShape() {
    RecordingPrinter printer;
    QVERIFY(printReport(printer, from(sampleLabels())));
    QCOMPARE(printer.lines.size(), 46);

    QList<int> empty;
    for (int n = 1; n <= 46; ++n)
        if (printer.lines[n - 1].isEmpty())
            empty.append(n);
    QCOMPARE(empty, (QList<int>{1, 2, 6, 7, 9, 10, 17, 18, 20, 21, 33, 35, 36}));

    QCOMPARE(printer.lines[44], printer.lines[39]);
    QVERIFY(printer.lines[39].contains(u"Sumax"_s));

    for (int n = 1; n <= 46; ++n)
        QVERIFY2(printer.lineSizes[n - 1] == (n <= 6 ? 12 : 10),
                 qPrintable(u"line %1 in %2 points"_s.arg(n).arg(printer.lineSizes[n - 1])));
}

void PrintReportTest::emptyLabelPrintsAsNothing_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("typed Di after a blank run")
        << u"Label3"_s << 11 << sp(33) + u"Približan spoljašnj prečnik opruge De [mm]:"_s + sp(13);
    QTest::newRow("De straight after its caption")
        << u"Label39"_s << 24 << sp(33) + u"Spoljašnji prečnik opruge De [mm]:"_s;
    QTest::newRow("Smax on the last line")
        << u"Label53"_s << 46 << sp(33) + u"Maksimalno skraćenje jedne opruge Smax[mm]:"_s;
}

void PrintReportTest::emptyLabelPrintsAsNothing() {
    QFETCH(QString, label);
    QFETCH(int, line);
    QFETCH(QString, expected);
    QHash<QString, QString> labels = sampleLabels();
    labels[label] = QString();
    RecordingPrinter printer;
    QVERIFY(printReport(printer, from(labels)));
    QCOMPARE(printer.lines.size(), 46);
    QCOMPARE(printer.lines[line - 1], expected);
    // Nothing else moves.
    const QStringList full = sampleReportLines();
    for (int n = 0; n < 46; ++n)
        if (n != line - 1)
            QCOMPARE(printer.lines[n], full[n]);
}

void PrintReportTest::failureStopsAtThatStep_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("linesPrinted");
    QTest::addColumn<QStringList>("trace");
    const int size = RecordingPrinter::SetFontSize, face = RecordingPrinter::SetTypeface,
              line = RecordingPrinter::PrintLine, end = RecordingPrinter::EndDocument;
    QTest::newRow("size 12") << size << 1 << 0 << QStringList{u"size 12 FAILS"_s, u"abort"_s};
    QTest::newRow("typeface") << face << 1 << 0
                              << QStringList{u"size 12"_s, u"face Arial FAILS"_s, u"abort"_s};
    QTest::newRow("line 1") << line << 1 << 0
                            << QStringList{u"size 12"_s, u"face Arial"_s, u"line FAILS"_s,
                                           u"abort"_s};
    QTest::newRow("line 6") << line << 6 << 5
                            << QStringList{u"size 12"_s, u"face Arial"_s, u"line x5"_s,
                                           u"line FAILS"_s, u"abort"_s};
    QTest::newRow("size 10") << size << 2 << 6
                             << QStringList{u"size 12"_s, u"face Arial"_s, u"line x6"_s,
                                            u"size 10 FAILS"_s, u"abort"_s};
    QTest::newRow("line 7") << line << 7 << 6
                            << QStringList{u"size 12"_s, u"face Arial"_s, u"line x6"_s,
                                           u"size 10"_s, u"line FAILS"_s, u"abort"_s};
    QTest::newRow("line 46") << line << 46 << 45
                             << QStringList{u"size 12"_s, u"face Arial"_s, u"line x6"_s,
                                            u"size 10"_s, u"line x39"_s,   u"line FAILS"_s,
                                            u"abort"_s};
    QTest::newRow("end of document")
        << end << 1 << 46 << QStringList{u"size 12"_s,  u"face Arial"_s, u"line x6"_s, u"size 10"_s,
                                         u"line x40"_s, u"end FAILS"_s,  u"abort"_s};
}

void PrintReportTest::failureStopsAtThatStep() {
    QFETCH(int, operation);
    QFETCH(int, call);
    QFETCH(int, linesPrinted);
    QFETCH(QStringList, trace);
    RecordingPrinter printer;
    printer.failAt(RecordingPrinter::Operation(operation), call);
    QVERIFY(!printReport(printer, from(sampleLabels())));
    QCOMPARE(printer.trace(), trace);
    QCOMPARE(printer.lines, sampleReportLines().mid(0, linesPrinted));
}

QTEST_APPLESS_MAIN(PrintReportTest)
#include "tst_print_report.moc"
