#pragma once

#include "foundation/ui/UMainFormBaseClass.h"

namespace quorlin {

class TMainQuorlinPlayForm : public TMainFormBase
{
    Q_OBJECT

public:
    TMainQuorlinPlayForm();
};

} // namespace quorlin
