#include "forwarding_printer.h"
#include "program.h"

#include <QtTest>

using korvanta::testing::RecordingPrinter;

// "&Print" on the results screen of a real pass: the report's 46 lines as the screen shows
// them, and a printer that fails at any step.
class PrintResultsTest : public QObject {
    Q_OBJECT

private slots:
    void reportOfARealPass();
    void failingPrinter_data();
    void failingPrinter();
    void noPrinter();

private:
    void passTo(Program& program, RecordingPrinter& printer);
};

namespace {

QString blanks(int n) {
    return QString(n, ' ');
}

// The report of the "T" pass below, line by line.
QStringList expectedReport() {
    const QString sumax = blanks(33) + "Maksimalno skraćenje paketa Sumax [mm]:" + "3";
    return {
        "",
        "",
        blanks(30) + "PROGRAM ZA MELVORIN",
        blanks(17) + " TRAVELSKA - ODRALINA",
        blanks(77) + "Autor  Halvorek",
        "",
        "",
        blanks(45) + "ULAZNI PODACI",
        "",
        "",
        blanks(33) + "Približan spoljašnj prečnik opruge De [mm]:" + blanks(13) + "20.4",
        blanks(33) + "Približna debljina opruge t [mm:" + blanks(29) + "2",
        blanks(33) + "Približna dužina paketa Lo [mm]:" + blanks(32) + " 30 ",
        blanks(34) + "Dužina paketa u prednapregnutom stanju Lp [mm]" + blanks(9) + "29",
        blanks(33) + "Broj podsegmenata paketa i:" + blanks(32) + "9",
        blanks(33) + "Maksimalni hod paketa opruga [mm]:" + blanks(25) + "2 mm",
        "",
        "",
        blanks(33) + "DIMENZIJE OPRUGE I PAKETA",
        "",
        "",
        blanks(33) + "Opruga pripada grupi:" + blanks(6) + "2",
        blanks(33) + "Opruga pripada redu:" + blanks(6) + "A",
        blanks(33) + "Spoljašnji prečnik opruge De [mm]:" + "40",
        blanks(33) + "Unutrašnji  prečnik opruge Di [mm]:" + "20.4",
        blanks(33) + "Debljina opruge t [mm]:" + blanks(6) + "2.25",
        blanks(33) + "Visina opruge lo [mm]:" + blanks(6) + "3.15",
        blanks(33) + "Visina ho [mm]:" + blanks(6) + "0.9",
        blanks(33) + "Maksimalna sila u opruzi Fn [kN]:" + "6.5",
        blanks(33) + "Način pakovanja opruga u paket:" + "T",
        blanks(33) + "Broj opruga u podsegmentu:" + "9",
        blanks(33) + "Stvarna dužina paketa [mm]:" + "28.35",
        "",
        blanks(40) + "OPTERECENJE PAKETA OPRUGA",
        "",
        "",
        blanks(33) + "Sila prednaprezanja paketa Fp [kN]:" + blanks(15) + "10.87",
        blanks(33) + "Maksimalna sila u paketu Fmax [kN]:" + blanks(15) + "51.92",
        blanks(33) + "Maksimalna sila u jednoj opruzi F [kN]" + blanks(6) + "51.92",
        sumax,
        blanks(33) + "Napon u tački OM sigma [N/mm2]:" + blanks(15) + "631.87",
        blanks(33) + "Napon u tački I sigma I [N/mm2]:" + blanks(15) + "1183.74",
        blanks(33) + "Napon u tački II sigma II [N/mm2]:" + blanks(15) + "618.68",
        blanks(33) + "Napon u tački III sigma III  [N/mm2]:" + blanks(15) + "279.4",
        sumax,
        blanks(33) + "Maksimalno skraćenje jedne opruge Smax[mm]:" + "0.33",
    };
}

} // namespace

// A "T" pass with blanks typed around Lo and text after the stroke, as a user might.
void PrintResultsTest::passTo(Program& program, RecordingPrinter& printer) {
    program.openPrinter = [&printer] { return std::make_unique<ForwardingPrinter>(printer); };
    program.toInput();
    program.toDimensions("20.4", "2");
    program.toPackage("Picture1");
    program.toResults(" 30 ", "29", "2 mm");
}

void PrintResultsTest::reportOfARealPass() {
    Program program;
    RecordingPrinter printer;
    passTo(program, printer);
    if (QTest::currentTestFailed())
        return;
    program.click("frmizvestaj", "Command2");

    QCOMPARE(program.messages.take(), QStringList{});
    const QStringList expected = expectedReport();
    QCOMPARE(printer.lines.size(), 46);
    for (int n = 0; n < 46; ++n)
        QCOMPARE(printer.lines[n] + QString(" (line %1)").arg(n + 1),
                 expected[n] + QString(" (line %1)").arg(n + 1));
    QCOMPARE(printer.lines.count(QString()), 13);
    for (int n = 0; n < 46; ++n)
        QCOMPARE(printer.lineSizes[n], n < 6 ? 12.0 : 10.0);
    QCOMPARE(printer.trace(),
             (QStringList{"size 12", "face Arial", "line x6", "size 10", "line x40", "end"}));
    // A printed report closes the results screen; with nothing else on view the program ends.
    QVERIFY(!program.form("frmizvestaj"));
    QVERIFY(program.screens.hasEnded());
}

void PrintResultsTest::failingPrinter_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("linesPrinted");
    QTest::newRow("size 12") << int(RecordingPrinter::SetFontSize) << 1 << 0;
    QTest::newRow("typeface") << int(RecordingPrinter::SetTypeface) << 1 << 0;
    QTest::newRow("first line") << int(RecordingPrinter::PrintLine) << 1 << 0;
    QTest::newRow("last header line") << int(RecordingPrinter::PrintLine) << 6 << 5;
    QTest::newRow("size 10") << int(RecordingPrinter::SetFontSize) << 2 << 6;
    QTest::newRow("line 7") << int(RecordingPrinter::PrintLine) << 7 << 6;
    QTest::newRow("last line") << int(RecordingPrinter::PrintLine) << 46 << 45;
    QTest::newRow("end of document") << int(RecordingPrinter::EndDocument) << 1 << 46;
}

// A failure stops the report at that step, aborts the job and keeps the results screen, so
// that "&Print" can be pressed again.
void PrintResultsTest::failingPrinter() {
    QFETCH(int, operation);
    QFETCH(int, call);
    QFETCH(int, linesPrinted);
    Program program;
    RecordingPrinter failing;
    failing.failAt(RecordingPrinter::Operation(operation), call);
    passTo(program, failing);
    if (QTest::currentTestFailed())
        return;
    program.click("frmizvestaj", "Command2");

    QCOMPARE(program.messages.take(), QStringList{"Postoji problem sa stampacem."});
    QCOMPARE(failing.lines.size(), linesPrinted);
    QCOMPARE(failing.calls.last(), QString("abort"));
    QVERIFY(failing.calls.at(failing.calls.size() - 2).endsWith(" FAILS"));
    QCOMPARE(program.visibleForms(), QStringList{"frmizvestaj"});
    QCOMPARE(program.text("frmizvestaj", "Label12"), QString("10.87"));

    RecordingPrinter working;
    program.openPrinter = [&working] { return std::make_unique<ForwardingPrinter>(working); };
    program.click("frmizvestaj", "Command2");
    QCOMPARE(program.messages.take(), QStringList{});
    QCOMPARE(working.lines, expectedReport());
    QVERIFY(program.screens.hasEnded());
}

void PrintResultsTest::noPrinter() {
    Program program;
    RecordingPrinter unused;
    passTo(program, unused);
    program.openPrinter = nullptr; // the environment has no printer to open
    program.click("frmizvestaj", "Command2");
    QCOMPARE(program.messages.take(), QStringList{"Postoji problem sa stampacem."});
    QCOMPARE(program.visibleForms(), QStringList{"frmizvestaj"});
}

QTEST_MAIN(PrintResultsTest)
#include "tst_print_results.moc"
