#include "program.h"

#include <QtTest>

// Whole passes through the wizard, checked on the results screen against values computed by
// hand from the real data file (G2RA at Di 20.4: De 40, t 2.25, L0 3.15, h0 0.9, Fn 6.5 kN,
// coefficients of the 1.961 row; G3RA at Di 64: De 125, t 8, t' 7.5, L0 10.6, h0 2.6).
class WizardTest : public QObject {
    Q_OBJECT

private slots:
    void wholePass_data();
    void wholePass();
    void editedBoxReachesResults();
    void backToDimensionsShowsTheSpring();
    void backAndAnotherMethod();
    void newPassLeavesNothingOfTheLast();
    void keyboardChoosesMethod();
};

using Fields = QMap<QString, QString>;

void WizardTest::wholePass_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("typed"); // Di, t, picture, Lo, Lp, stroke, segments
    QTest::addColumn<Fields>("fields");

    const Fields dimensionsCaptions{
        {"Label13", "Spoljašnji prečnik opruge De [mm]:"},
        {"Label35", "Unutrašnji  prečnik opruge Di [mm]:"},
        {"Label44", "Debljina opruge t [mm]:"},
        {"Label36", "Visina opruge lo [mm]:"},
        {"Label37", "Visina ho [mm]:"},
        {"Label38", "Maksimalna sila u opruzi Fn [kN]:"},
    };
    auto with = [&](Fields values) {
        for (auto it = dimensionsCaptions.begin(); it != dimensionsCaptions.end(); ++it)
            values.insert(it.key(), it.value());
        return values;
    };

    QTest::newRow("T") << "." << QStringList{"20.4", "2", "Picture1", "30", "29", "2", {}}
                       << with(
                              {{"Label3", "20.4"},    {"Label4", "2"},       {"Label11", "30"},
                               {"Label21", "29"},     {"Label49", "2"},      {"Label33", "9"},
                               {"Label56", "2"},      {"Label57", "A"},      {"Label59", ""},
                               {"Label39", "40"},     {"Label40", "20.4"},   {"Label45", "2.25"},
                               {"Label41", "3.15"},   {"Label42", "0.9"},    {"Label43", "6.5"},
                               {"Label7", "T"},       {"Label47", "9"},      {"Label9", "28.35"},
                               {"Label12", "10.87"},  {"Label19", "51.92"},  {"Label20", "51.92"},
                               {"Label51", "3"},      {"Label28", "631.87"}, {"Label29", "1183.74"},
                               {"Label30", "618.68"}, {"Label31", "279.4"},  {"Label53", "0.33"}});
    // A decimal comma on screen; typed texts as typed, Lp read back as a number.
    QTest::newRow("P, decimal comma")
        << "," << QStringList{"22,5", "2", "Picture2", "30.50", "29.70", " 1.234 ", {}}
        << with({{"Label3", "22,5"},     {"Label4", "2"},        {"Label11", "30.50"},
                 {"Label21", "29,7"},    {"Label49", " 1.234 "}, {"Label33", "1"},
                 {"Label56", "2"},       {"Label57", "A"},       {"Label59", ""},
                 {"Label39", "40"},      {"Label40", "20,4"},    {"Label45", "2,25"},
                 {"Label41", "3,15"},    {"Label42", "0,9"},     {"Label43", "6,5"},
                 {"Label7", "P"},        {"Label47", "13"},      {"Label9", "30,15"},
                 {"Label12", "8,85"},    {"Label19", "31,72"},   {"Label20", "2,44"},
                 {"Label51", "2,034"},   {"Label28", "3894,66"}, {"Label29", "5277,55"},
                 {"Label30", "5831,95"}, {"Label31", "3009,74"}, {"Label53", "2,034"}});
    QTest::newRow("GP, group 3")
        << "." << QStringList{"70", "9", "Picture3", "40", "38", "3", "2.6"}
        << with({{"Label3", "70"},       {"Label4", "9"},        {"Label11", "40"},
                 {"Label21", "38"},      {"Label49", "3"},       {"Label33", "3"},
                 {"Label56", "3"},       {"Label57", "A"},       {"Label59", "7.5"},
                 {"Label39", "125"},     {"Label40", "64"},      {"Label45", "8"},
                 {"Label41", "10.6"},    {"Label42", "2.6"},     {"Label43", "85.926"},
                 {"Label7", "GP"},       {"Label47", "2"},       {"Label9", "55.8"},
                 {"Label12", "102.61"},  {"Label19", "354.4"},   {"Label20", "177.2"},
                 {"Label51", "5"},       {"Label28", "1159.84"}, {"Label29", "2001.72"},
                 {"Label30", "1300.17"}, {"Label31", "620.92"},  {"Label53", "1.66"}});
}

void WizardTest::wholePass() {
    QFETCH(QString, separator);
    QFETCH(QStringList, typed);
    QFETCH(Fields, fields);
    Program program(separator);
    program.toInput();
    program.toDimensions(typed[0], typed[1]);
    program.toPackage(typed[2].toLatin1());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(program.control<QLineEdit>("frmduzina", "Text2")->isEnabled(),
             typed[6].isNull() == false);
    program.toResults(typed[3], typed[4], typed[5], typed[6]);
    if (QTest::currentTestFailed())
        return;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        QCOMPARE(program.text("frmizvestaj", it.key()) + " (" + it.key() + ")",
                 it.value() + " (" + it.key() + ")");
    QVERIFY(!program.screens.hasEnded());
}

// The results screen shows the box as the user left it; the calculation keeps the table's De.
void WizardTest::editedBoxReachesResults() {
    Program program;
    program.toInput();
    program.toDimensions("20.4", "2");
    program.type("frmracun", "Text1", "41.5");
    program.toPackage("Picture1");
    program.toResults("30", "29", "2");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(program.text("frmizvestaj", "Label39"), QString("41.5"));
    QCOMPARE(program.text("frmizvestaj", "Label12"), QString("10.87"));
    QCOMPARE(program.module.De, 40.0);
}

void WizardTest::backToDimensionsShowsTheSpring() {
    Program program;
    program.toInput();
    program.toDimensions("20.4", "2");
    program.click("frmracun", "paket");
    program.click("frmpaket", "cmdcancel");
    QCOMPARE(program.visibleForms(), QStringList{"frmracun"});
    const QStringList expected{"40", "20.4", "2.25", "3.15", "0.9", "6.5"};
    for (int k = 0; k < 6; ++k)
        QCOMPARE(program.text("frmracun", QString("Text%1").arg(k + 1)), expected[k]);
}

// "&Back" and another drawing build the package screen afresh: empty boxes, and the segment box
// enabled again for "GP".
void WizardTest::backAndAnotherMethod() {
    Program program;
    program.toInput();
    program.toDimensions("20.4", "2");
    program.toPackage("Picture2");
    QVERIFY(!program.control<QLineEdit>("frmduzina", "Text2")->isEnabled());
    program.type("frmduzina", "Text1", "30");
    program.click("frmduzina", "Cmdback");
    QCOMPARE(program.visibleForms(), QStringList{"frmpaket"});
    QCOMPARE(program.module.stackMethod, korvanta::StackMethod::P);
    program.click("frmpaket", "Picture3");
    QCOMPARE(program.visibleForms(), QStringList{"frmduzina"});
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"})
        QCOMPARE(program.text("frmduzina", box), QString());
    QVERIFY(program.control<QLineEdit>("frmduzina", "Text2")->isEnabled());
    QCOMPARE(program.module.stackMethod, korvanta::StackMethod::GP);
}

// After "&Novi podaci" the results screen is built afresh: a group-2 pass after a group-3 one
// shows no t', and nothing written by the earlier pass is left.
void WizardTest::newPassLeavesNothingOfTheLast() {
    Program program;
    program.toInput();
    program.toDimensions("70", "9");
    program.toPackage("Picture3");
    program.toResults("40", "38", "3", "2.6");
    if (QTest::currentTestFailed())
        return;
    program.click("frmizvestaj", "Command3");
    QCOMPARE(program.visibleForms(), QStringList{"frmprvi"});
    QVERIFY(!program.form("frmizvestaj"));
    QCOMPARE(program.text("frmprvi", "Text1"), QString());

    program.toDimensions("20.4", "2");
    QCOMPARE(program.text("frmizvestaj", "Label59"), QString());
    QCOMPARE(program.text("frmizvestaj", "Label12"), QString("Label12")); // design text
    QCOMPARE(program.text("frmizvestaj", "Label13"), QString("Label13"));
    QCOMPARE(program.module.tprim, 7.5); // kept in the shared values, shown nowhere
    QCOMPARE(program.module.stackMethod, korvanta::StackMethod::GP);
    program.toPackage("Picture1");
    program.toResults("30", "29", "2");
    QCOMPARE(program.text("frmizvestaj", "Label7"), QString("T"));
    QCOMPARE(program.text("frmizvestaj", "Label59"), QString());
    QCOMPARE(program.text("frmizvestaj", "Label9"), QString("28.35")); // n L0, not the GP length
}

void WizardTest::keyboardChoosesMethod() {
    Program program;
    program.toInput();
    program.toDimensions("20.4", "2");
    program.click("frmracun", "paket");
    QWidget* form = program.form("frmpaket");
    QVERIFY(form);
    QCOMPARE(form->focusWidget()->objectName(), QString("Picture1"));
    QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
    QCOMPARE(form->focusWidget()->objectName(), QString("Picture2"));
    QTest::keyClick(form->focusWidget(), Qt::Key_Space);
    QCOMPARE(program.visibleForms(), QStringList{"frmduzina"});
    QCOMPARE(program.module.stackMethod, korvanta::StackMethod::P);
}

QTEST_MAIN(WizardTest)
#include "tst_wizard.moc"
