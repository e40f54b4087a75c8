#pragma once

#include <QtTest>

// QCOMPARE on doubles is fuzzy; the calculation's figures must match to the last bit.
#define COMPARE_EXACT(actual, expected)                                                            \
    do {                                                                                           \
        const double a_ = (actual), e_ = (expected);                                               \
        QVERIFY2(a_ == e_, qPrintable(QString("%1 is %2, expected %3")                             \
                                          .arg(#actual)                                            \
                                          .arg(a_, 0, 'g', 17)                                     \
                                          .arg(e_, 0, 'g', 17)));                                  \
    } while (false)
