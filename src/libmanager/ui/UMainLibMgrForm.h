#pragma once

#include "foundation/ui/UMainFormBaseClass.h"

namespace quorlin {

class TMainLibMgrForm : public TMainFormBase
{
    Q_OBJECT

public:
    TMainLibMgrForm();
};

} // namespace quorlin
