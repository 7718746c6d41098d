#pragma once

#include "foundation/ui/UMainFormBaseClass.h"

namespace quorlin {

class TMainRipperForm : public TMainFormBase
{
    Q_OBJECT

public:
    TMainRipperForm();
};

} // namespace quorlin
