/*
 * Runs a small HTTPS server inside the test process, so client code can be tried over real TLS
 * without leaving the machine. One self-signed certificate is made per process and shared by
 * listen() and clientConfiguration(), which is why such a client accepts this server. New sockets
 * go to serve(), which passes incoming bytes to answer(); that waits for the end of the request
 * header, notes the path, sends the response set at that moment and closes. All of this is driven
 * by events, so the owning thread must keep an event loop running.
 */
#include "tests/services/TestHttpsServer.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslSocket>

namespace
{

QByteArray reasonPhrase(int status)
{
    return status == 200 ? QByteArrayLiteral("OK") : QByteArrayLiteral("Not Found");
}

TestCertificate makeCertificate()
{
    TestCertificate result;
    QTemporaryDir folder;
    const QString keyPath = folder.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = folder.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    // -nodes leaves the key without a passphrase, so QSslKey can load it with none. The IP entry
    // in subjectAltName is what a client compares with the address it connected to.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), keyPath,
                   QStringLiteral("-out"), certificatePath});
    // waitForFinished() is also false when openssl cannot be started; errorString() then carries
    // the reason, as there is no stderr.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        result.error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAllStandardError()) +
                       openssl.errorString();
        return result;
    }
    QFile keyFile(keyPath);
    QFile certificateFile(certificatePath);
    if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot read the files openssl made");
        return result;
    }
    // Key and certificate are read into memory, so they outlive the folder, which is deleted on
    // return. The algorithm must match the ec given to -newkey.
    result.key = QSslKey(&keyFile, QSsl::Ec);
    result.certificate = QSslCertificate(&certificateFile);
    if (result.key.isNull() || result.certificate.isNull()) {
        result.error = QStringLiteral("cannot load the key or the certificate");
    }
    return result;
}

} // namespace

const TestCertificate& TestCertificate::get()
{
    static const TestCertificate certificate = makeCertificate();
    return certificate;
}

TestHttpsServer::TestHttpsServer(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        // Several connections may be waiting, so the queue is emptied each time.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            serve(qobject_cast<QSslSocket*>(socket));
        }
    });
}

bool TestHttpsServer::listen()
{
    const TestCertificate& test = TestCertificate::get();
    if (!test.error.isEmpty()) {
        return false;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(test.certificate);
    configuration.setPrivateKey(test.key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    // No port is given, so the system picks a free one; host() is of use only after this has
    // succeeded.
    return m_server.listen(QHostAddress::LocalHost);
}

QString TestHttpsServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

QSslConfiguration TestHttpsServer::clientConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({TestCertificate::get().certificate});
    return configuration;
}

void TestHttpsServer::setResponse(int status, const QByteArray& body)
{
    m_status = status;
    m_body = body;
}

void TestHttpsServer::serve(QSslSocket* socket)
{
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { answer(socket); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // Bytes may have arrived before readyRead was connected, and no new signal would announce
    // them.
    answer(socket);
}

void TestHttpsServer::answer(QSslSocket* socket)
{
    // A request can come in pieces. The part received so far is kept on the socket, so connections
    // do not mix.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) {
        return;
    }
    // "GET /a HTTP/1.1" split at the spaces gives "/a" as item 1.
    m_requestedPaths << QString::fromLatin1(request.split(' ').value(1));
    socket->write("HTTP/1.1 " + QByteArray::number(m_status) + ' ' + reasonPhrase(m_status) +
                  "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(m_body.size()) +
                  "\r\nConnection: close\r\n\r\n" + m_body);
    // Closes only once the pending bytes are written, so the response is not cut short.
    socket->disconnectFromHost();
}
