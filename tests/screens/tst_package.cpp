#include "data_fixture.h"
#include "program.h"

#include <QTemporaryDir>
#include <QtTest>

// The package-parameter screen refuses what the calculation cannot compute: a message, the
// typed texts kept, nothing written into the results screen or the shared values.
class PackageTest : public QObject {
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void noCoefficientRow();
    void segmentCountRead();
    void springsBeyond16Bits();
};

void PackageTest::refusals_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("typed"); // Lo, Lp, stroke, segments
    QTest::addColumn<QString>("message");
    const QString none =
        "Za zadatu dužinu paketa Lo u paket ne staje nijedna opruga. Ponovite unos";
    const QString segments = "Nije dobro unet broj segmenata i. Ponovite unos";
    const QString tooMany = "Broj opruga u paketu je prevelik. Ponovite unos";
    QTest::newRow("T, Lo below L0") << "Picture1" << QStringList{"3", "2", "1", ""} << none;
    QTest::newRow("T, empty boxes") << "Picture1" << QStringList{"", "", "", ""} << none;
    QTest::newRow("P, Lo below h0 + t") << "Picture2" << QStringList{"2", "1", "1", ""} << none;
    QTest::newRow("GP, Lo / i below h0") << "Picture3" << QStringList{"1", "0", "1", "2"} << none;
    QTest::newRow("GP, no segments") << "Picture3" << QStringList{"30", "29", "2", ""} << segments;
    QTest::newRow("GP, segments round to 0")
        << "Picture3" << QStringList{"30", "29", "2", "0.4"} << segments;
    QTest::newRow("GP, segments beyond 16 bits")
        << "Picture3" << QStringList{"30", "29", "2", "40000"} << segments;
    QTest::newRow("T, springs beyond 16 bits")
        << "Picture1" << QStringList{"200000", "29", "2", ""} << tooMany;
    QTest::newRow("P, enormous stroke")
        << "Picture2" << QStringList{"30", "29", "1e400", ""} << tooMany;
    QTest::newRow("GP, enormous Lp")
        << "Picture3" << QStringList{"30", "-1e308", "1e308", "2"} << tooMany;
}

void PackageTest::refusals() {
    QFETCH(QString, picture);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    Program program;
    program.toInput();
    program.toDimensions("20.4", "2");
    program.toPackage(picture.toLatin1());
    if (QTest::currentTestFailed())
        return;
    const korvanta::Module1 before = program.module;
    program.type("frmduzina", "Text1", typed[0]);
    program.type("frmduzina", "Text3", typed[1]);
    program.type("frmduzina", "Text4", typed[2]);
    if (picture == "Picture3")
        program.type("frmduzina", "Text2", typed[3]);
    program.click("frmduzina", "Command2");

    QCOMPARE(program.messages.take(), QStringList{message});
    QCOMPARE(program.visibleForms(), QStringList{"frmduzina"});
    QCOMPARE(program.text("frmduzina", "Text1"), typed[0]);
    QCOMPARE(program.text("frmduzina", "Text3"), typed[1]);
    QCOMPARE(program.text("frmduzina", "Text4"), typed[2]);
    for (const char* label : {"Label11", "Label7", "Label47", "Label9", "Label12", "Label33"})
        QCOMPARE(program.text("frmizvestaj", label), QString(label));
    QCOMPARE(program.module.n, before.n);
    QCOMPARE(program.module.Lp, before.Lp);
    QCOMPARE(program.module.sPack, before.sPack);
    QCOMPARE(program.module.Fp, before.Fp);
}

void PackageTest::noCoefficientRow() {
    QTemporaryDir folder;
    const QString file =
        changedDataFile(folder.path(), {"DELETE FROM koeficijenti WHERE delta > 1.9"});
    QVERIFY(!file.isEmpty());
    Program program(".", file);
    program.toInput();
    program.toDimensions("20.4", "2"); // delta 40 / 20.4 = 1.96
    program.toPackage("Picture1");
    program.type("frmduzina", "Text1", "30");
    program.type("frmduzina", "Text3", "29");
    program.type("frmduzina", "Text4", "2");
    program.click("frmduzina", "Command2");
    QCOMPARE(program.messages.take(),
             QStringList{"U datoteci db1.mdb nema koeficijenata za odnos prečnika De/Di."});
    QCOMPARE(program.visibleForms(), QStringList{"frmduzina"});
    QCOMPARE(program.module.n, 0.0);
}

// "T" and "P" never read the segment box; "GP" rounds it half to even.
void PackageTest::segmentCountRead() {
    Program program;
    program.toInput();
    program.toDimensions("20.4", "2");
    program.toPackage("Picture3");
    program.toResults("30", "29", "2", "3.5");
    QCOMPARE(program.text("frmizvestaj", "Label33"), QString("4"));
    QCOMPARE(program.text("frmizvestaj", "Label47"), QString("3"));
}

// Only the segment count must fit 16 bits: "P" computes a package of more springs than that.
void PackageTest::springsBeyond16Bits() {
    Program program;
    program.toInput();
    program.toDimensions("20.4", "2"); // t 2.25, h0 0.9
    program.toPackage("Picture2");
    program.toResults("100000", "99990", "2");
    QCOMPARE(program.text("frmizvestaj", "Label47"), QString("44444"));
    QCOMPARE(program.text("frmizvestaj", "Label33"), QString("1"));
}

QTEST_MAIN(PackageTest)
#include "tst_package.moc"
