#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace korvanta::testing {

// One row of the shared table of whole passes (passes.json): what the user types and what the
// program must show for it.
struct WholePass {
    QString name;
    QString separator;            // the decimal separator of the user's locale
    QMap<QString, QString> typed; // Di, t, method, Lo, Lp, stroke, segments: exactly as typed
    // A pass that reaches the results screen: every field's value text by its id, and the 46
    // printed lines.
    QMap<QString, QString> fields;
    QStringList report;
    // A refused pass: the screen whose button refuses, and the messages it shows there.
    QString refusedAt;
    QStringList messages;

    bool refused() const { return !refusedAt.isEmpty(); }
};

// Every row, in the table's order. A table that cannot be read stops the test program: no test
// may pass without its expected values.
const QList<WholePass>& wholePasses();

// The row of that name.
const WholePass& wholePass(const QString& name);

// The text that a label of the results screen shows after the pass: a field's caption or its
// value by the field table's labels, "<name>" for a label that is no field's.
QString labelText(const WholePass& pass, const QString& label);

} // namespace korvanta::testing
