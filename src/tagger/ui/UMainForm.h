#pragma once

#include "foundation/ui/UMainFormBaseClass.h"

namespace quorlin {

class TMainForm : public TMainFormBase
{
    Q_OBJECT

public:
    TMainForm();
};

} // namespace quorlin
