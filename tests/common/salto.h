#pragma once
// A case that cannot run on this machine (no root, no private mount
// namespace) is skipped; where it must run (TAVO_CI, set by the CI run, which
// is root on a machine with every package) the same reason fails it.

#include <QtTest>

#define TAVO_SALTA(motivo)                                  \
    do {                                                    \
        if (qEnvironmentVariableIsSet("TAVO_CI"))           \
            QFAIL(motivo);                                  \
        QSKIP(motivo);                                      \
    } while (false)
