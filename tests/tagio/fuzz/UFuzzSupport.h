#pragma once

#include <QtGlobal>

/// Ends the run with a finding.
inline void Require(bool fCondition, const char* fWhat)
{
    if (!fCondition)
        qFatal("Expected: %s", fWhat);
}
