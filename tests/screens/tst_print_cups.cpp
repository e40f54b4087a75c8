#include "pdf_text.h"
#include "program.h"
#include "qt_printer.h"
#include "test_scheduler.h"

#include <QFile>
#include <QPrinterInfo>
#include <QtTest>

using namespace korvanta::testing;

// "&Print" of a real pass through a real CUPS scheduler, to a queue that keeps the text.
class PrintCupsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void reportReachesThePrinter();
    void noDefaultPrinter();

private:
    void pass(Program& program);
    TestScheduler cups_;
};

void PrintCupsTest::initTestCase() {
    QVERIFY2(cups_.connect(), qPrintable(cups_.error()));
}

void PrintCupsTest::init() {
    for (const QString& queue : QPrinterInfo::availablePrinterNames())
        QVERIFY2(cups_.harness("remove-queue", {queue}), qPrintable(cups_.error()));
    QFile::remove(cups_.outputOf("Report"));
}

void PrintCupsTest::pass(Program& program) {
    program.openPrinter = [] { return std::make_unique<korvanta::QtPrinter>(); };
    program.toInput();
    program.toDimensions("70", "9");
    program.toPackage("Picture3");
    program.toResults("40", "38", "3", "2.6");
}

void PrintCupsTest::reportReachesThePrinter() {
    QVERIFY2(cups_.harness("add-queue", {"Report"}), qPrintable(cups_.error()));
    QVERIFY2(cups_.harness("set-default", {"Report"}), qPrintable(cups_.error()));
    Program program;
    pass(program);
    if (QTest::currentTestFailed())
        return;
    QStringList expected; // the report's lines with text, as the results screen holds them
    const auto line = [&](int blanks, const QString& caption, int gap, const QString& value) {
        expected << QString(blanks, ' ') + program.text("frmizvestaj", caption) +
                        QString(gap, ' ') + program.text("frmizvestaj", value);
    };
    expected << QString(30, ' ') + "PROGRAM ZA MELVORIN"
             << QString(17, ' ') + " TRAVELSKA - ODRALINA" << QString(77, ' ') + "Autor  Halvorek"
             << QString(45, ' ') + "ULAZNI PODACI";
    line(33, "Label1", 13, "Label3");
    line(33, "Label2", 29, "Label4");
    line(33, "Label6", 32, "Label11");
    line(34, "Label17", 9, "Label21");
    line(33, "Label8", 32, "Label33");
    line(33, "Label48", 25, "Label49");
    expected << QString(33, ' ') + "DIMENZIJE OPRUGE I PAKETA";
    line(33, "Label54", 6, "Label56");
    line(33, "Label55", 6, "Label57");
    line(33, "Label13", 0, "Label39");
    line(33, "Label35", 0, "Label40");
    line(33, "Label44", 6, "Label45");
    line(33, "Label36", 6, "Label41");
    line(33, "Label37", 6, "Label42");
    line(33, "Label38", 0, "Label43");
    line(33, "Label34", 0, "Label7");
    line(33, "Label46", 0, "Label47");
    line(33, "Label10", 0, "Label9");
    expected << QString(40, ' ') + "OPTERECENJE PAKETA OPRUGA";
    line(33, "Label18", 15, "Label12");
    line(33, "Label14", 15, "Label19");
    line(33, "Label15", 6, "Label20");
    line(33, "Label50", 0, "Label51");
    line(33, "Label23", 15, "Label28");
    line(33, "Label24", 15, "Label29");
    line(33, "Label25", 15, "Label30");
    line(33, "Label26", 15, "Label31");
    line(33, "Label50", 0, "Label51");
    line(33, "Label52", 0, "Label53");
    QVERIFY(expected.contains(QString(33, ' ') +
                              "Sila prednaprezanja paketa Fp [kN]:" + QString(15, ' ') + "102.61"));

    program.click("frmizvestaj", "Command2");
    QCOMPARE(program.messages.take(), QStringList{});
    QVERIFY(program.screens.hasEnded());
    QVERIFY2(cups_.harness("wait-idle"), qPrintable(cups_.error()));

    const PdfContents pdf = readPdfText(cups_.outputOf("Report"));
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pdf.pages, 1);
    QStringList got;
    for (const PdfText& text : pdf.lines) {
        got << text.text;
        QCOMPARE(text.fontSize, got.size() <= 3 ? 12.0 : 10.0); // three header lines with text
    }
    QCOMPARE(got, expected);
}

void PrintCupsTest::noDefaultPrinter() {
    QVERIFY2(cups_.harness("add-queue", {"Report"}), qPrintable(cups_.error()));
    Program program;
    pass(program);
    program.click("frmizvestaj", "Command2");
    QCOMPARE(program.messages.take(), QStringList{"Postoji problem sa stampacem."});
    QCOMPARE(program.visibleForms(), QStringList{"frmizvestaj"});
    QString jobs;
    QVERIFY2(cups_.client("lpstat", {"-W", "all", "-o"}, &jobs), qPrintable(cups_.error()));
    QCOMPARE(jobs, QString());
    QVERIFY(!QFile::exists(cups_.outputOf("Report")));
}

QTEST_MAIN(PrintCupsTest)
#include "tst_print_cups.moc"
