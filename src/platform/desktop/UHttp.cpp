#include "platform/desktop/UHttp.h"

#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>

namespace quorlin {

namespace {

/// What Qt may hold for us between two reads, so that a fast server cannot fill the memory behind our back.
constexpr qint64 ReadBufferSize = 1024 * 1024;

THttpWaitView& WaitView()
{
    static THttpWaitView view;
    return view;
}

/// The system's proxies. Told that there is none, Qt reads plain HTTP through an unbuffered socket, where it can miss
/// that the connection closed and take a cut body for a whole one. A socket that is left to find out for itself that
/// there is no proxy is buffered, as those for https always are.
class TBufferingProxies : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& fQuery) override
    {
        QList<QNetworkProxy> proxies = proxyForQuery(fQuery);
        for (QNetworkProxy& proxy : proxies) {
            if (proxy.type() == QNetworkProxy::NoProxy && fQuery.url().scheme() == "http")
                proxy = QNetworkProxy(QNetworkProxy::DefaultProxy);
        }
        return proxies;
    }
};

QNetworkRequest NetworkRequest(const THttpRequest& fRequest)
{
    QNetworkRequest request{QUrl(fRequest.Url.trimmed())};
    // This policy follows redirects to http and https only, and never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      fRequest.Agent.isEmpty() ? QFileInfo(ExePath()).fileName() : fRequest.Agent);
    request.setRawHeader("Accept-Encoding", "identity"); // so that the announced length can be checked
    for (const auto& [name, value] : fRequest.Headers)
        request.setRawHeader(name, value);
    return request;
}

int StatusOf(const QNetworkReply& fReply)
{
    return fReply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool IsSuccess(int fStatus)
{
    return fStatus / 100 == 2;
}

} // namespace

bool IsWebAddress(const QString& fText)
{
    const QUrl url(fText.trimmed());
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

void SetHttpWaitView(THttpWaitView fView)
{
    WaitView() = std::move(fView);
}

THttpResponse HttpFetch(const THttpRequest& fRequest)
{
    using enum THttpResponse::TOutcome;
    if (!IsWebAddress(fRequest.Url))
        return {.Outcome = BadAddress};

    const TLongOperation operation;
    QNetworkAccessManager manager; // owns the reply and the factory
    manager.setProxyFactory(new TBufferingProxies);
    const QNetworkRequest request = NetworkRequest(fRequest);
    QNetworkReply* reply = fRequest.PostBody ? manager.post(request, *fRequest.PostBody) : manager.get(request);
    reply->setReadBufferSize(ReadBufferSize);

    THttpResponse response;
    std::optional<THttpResponse::TOutcome> givenUp;
    qint64 received = 0;
    QEventLoop loop;
    QTimer silence;
    QTimer deadline;
    const auto giveUp = [&](THttpResponse::TOutcome fOutcome) {
        givenUp = givenUp.value_or(fOutcome);
        loop.quit();
    };
    QObject::connect(&silence, &QTimer::timeout, &loop, [&] { giveUp(TimedOut); });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { giveUp(TimedOut); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (givenUp)
            return;
        silence.start();
        const QByteArray piece = reply->readAll();
        received += piece.size();
        const bool streamed = fRequest.CB_Body && IsSuccess(StatusOf(*reply));
        if (streamed) {
            if (!fRequest.CB_Body(piece))
                giveUp(Failed);
            return;
        }
        // Judged before the body grows: growing it past the bound could cost twice the bound.
        if (response.Body.size() + piece.size() > fRequest.MaxBodyInMemory ||
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > fRequest.MaxBodyInMemory)
            giveUp(TooLarge);
        else
            response.Body.append(piece);
    });
    silence.start(fRequest.Timeout);
    deadline.setSingleShot(true);
    deadline.start(fRequest.Deadline);
    {
        const std::unique_ptr<QObject> view =
            WaitView() ? WaitView()(request.url(), [&] { giveUp(Cancelled); }) : nullptr;
        loop.exec();
    }
    if (!reply->isFinished())
        reply->abort();

    response.Status = StatusOf(*reply);
    response.ContentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    // Behind a proxy too, a body that is shorter than announced must not pass.
    const bool isWhole = reply->isFinished() && reply->error() == QNetworkReply::NoError &&
                         received >= reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (givenUp)
        response.Outcome = *givenUp;
    else if (IsSuccess(response.Status) && isWhole)
        response.Outcome = Success;
    else
        response.Outcome = response.Status >= 400 ? ErrorStatus : Failed;
    return response;
}

} // namespace quorlin
