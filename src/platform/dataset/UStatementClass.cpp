/*
 * Forwards each call on a statement handle to a driver that the connection owns and the handle
 * refers to weakly. The reference is locked first, so a handle whose driver is gone gives an empty
 * or failed result. Execute, Next and CloseCursor keep the driver's OnRow and Failed flags: values
 * can be read only on a current row, and a failure stops Next until Execute runs again.
 */
#include "platform/dataset/UStatementClass.h"

#include "platform/dataset/UConnectionClass.h"
#include "platform/dataset/UStatementDriverClass.h"

namespace quorlin {

int IndexOfField(const QList<TFieldDef>& fFields, QStringView fName)
{
    const auto found = std::ranges::find_if(
        fFields, [&](const TFieldDef& fField) { return fName.compare(fField.Name, Qt::CaseInsensitive) == 0; });
    return found == fFields.end() ? -1 : int(found - fFields.begin());
}

TStatement& TStatement::operator=(TStatement&& fOther) noexcept
{
    // The old driver moves into previous, whose destructor takes it off its connection on return.
    TStatement previous(std::move(*this));
    oDriver = std::move(fOther.oDriver);
    return *this;
}

TStatement::~TStatement()
{
    if (const auto driver = oDriver.lock())
        driver->Connection.oStatements.erase(driver);
}

QList<TFieldDef> TStatement::Fields() const
{
    const auto driver = oDriver.lock();
    return driver ? driver->Fields : QList<TFieldDef>();
}

bool TStatement::Execute(const QVariantList& fValues)
{
    const auto driver = oDriver.lock();
    if (!driver)
        return false;
    // Cleared before the check, so that a refused execution leaves no readable row either.
    driver->OnRow = false;
    if (fValues.size() > driver->Parameters.size()) {
        driver->Failed = true;
        return driver->Connection.Fail("More values than parameters");
    }
    // With fewer values than parameters the rest keep what they held: two values for three
    // parameters leave the third as it was.
    std::ranges::copy(fValues, driver->Parameters.begin());
    driver->Failed = !driver->Execute();
    return !driver->Failed;
}

int TStatement::RowsAffected() const
{
    const auto driver = oDriver.lock();
    return driver ? driver->RowsAffected() : 0;
}

bool TStatement::Next()
{
    const auto driver = oDriver.lock();
    if (!driver || driver->Failed)
        return false;
    const TStatementDriver::TFetch outcome = driver->Fetch();
    driver->Failed = outcome == TStatementDriver::TFetch::Failure;
    driver->OnRow = outcome == TStatementDriver::TFetch::Row;
    return driver->OnRow;
}

void TStatement::CloseCursor()
{
    if (const auto driver = oDriver.lock()) {
        driver->OnRow = false;
        driver->CloseCursor();
    }
}

bool TStatement::Failed() const
{
    const auto driver = oDriver.lock();
    return !driver || driver->Failed;
}

QVariant TStatement::Value(int fField) const
{
    const auto driver = oDriver.lock();
    // Field -1, which IndexOfField gives for an unknown name, yields an empty QVariant.
    const bool present = driver && driver->OnRow && fField >= 0 && fField < driver->Fields.size();
    return present ? driver->Value(fField) : QVariant();
}

QVariantList TStatement::Row() const
{
    QVariantList row;
    if (const auto driver = oDriver.lock(); driver && driver->OnRow) {
        row.reserve(driver->Fields.size());
        for (int field = 0; field < driver->Fields.size(); ++field)
            row << driver->Value(field);
    }
    return row;
}

} // namespace quorlin
