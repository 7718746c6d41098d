#include "albums/UAbstractSearchClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UQuorlinUtils.h"

#include <QUrl>

namespace quorlin {

void TAbstractSearch::SetKeyWords(const QString& fText)
{
    oKeyWords = RegexReplace(R"([\[\]~&(),/"])", fText, " ").simplified().replace(' ', '+');
}

QString TAbstractSearch::Err() const
{
    switch (oErrCode) {
    case srSuccess:
    case srCancelled:
        return {};
    case srNotSetUp:
        return MissingServiceSetting(MissingSetting());
    case srNotValid:
        return tr("The request is not valid");
    case srNotFound:
        return tr("Sorry! Cannot find the item");
    case srFetchFailed:
        return tr("Problem with the internet connection");
    case srBadId:
        return tr("CD Id not valid");
    case srBadFormat:
        return tr("Bad format");
    default:
        return TDMTrans::strgsError() + ' ' + QString::number(oErrCode);
    }
}

void TAbstractSearch::SendTracks(const QString& fCDnumber, TSetEnumTags fTagSet) const
{
    if (CB_ReceiveTracksInfo)
        CB_ReceiveTracksInfo(TracksToSend(fCDnumber), fTagSet);
}

QString TAbstractSearch::Setting(const QString& fName) const
{
    return ReadXMLSettingValue("services//" + fName, AppName).trimmed();
}

QString TAbstractSearch::SecretSetting(const QString& fName) const
{
    return ReadSecretSetting("services//" + fName, AppName);
}

QString TAbstractSearch::MissingSetting() const
{
    const auto missing =
        std::ranges::find_if(oNeededSettings, [this](const QString& fName) { return Setting(fName).isEmpty(); });
    return missing == oNeededSettings.end() ? QString() : *missing;
}

int TAbstractSearch::Load(int (TAbstractSearch::*fWork)())
{
    if (!IsSetUp())
        return oErrCode = srNotSetUp;
    oWasCancelled = false;
    const int result = (this->*fWork)();
    return oErrCode = oWasCancelled ? srCancelled : result;
}

THttpResponse TAbstractSearch::Fetch(THttpRequest fRequest) const
{
    if (oWasCancelled) // the rest of a search that the user cancelled
        return {.Outcome = THttpResponse::TOutcome::Cancelled};
    fRequest.Agent = AppName;
    fRequest.Timeout = Timeout;
    THttpResponse response = HttpFetch(fRequest);
    oWasCancelled = oWasCancelled || response.Outcome == THttpResponse::TOutcome::Cancelled;
    return response;
}

QString TAbstractSearch::EncodeQueryValue(const QString& fValue)
{
    return QUrl::toPercentEncoding(fValue, " ").replace(' ', '+');
}

} // namespace quorlin
