#pragma once

#include <QByteArray>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QSslSocket;

// A certificate and key for 127.0.0.1, made by openssl when the test runs. Test data only: it
// lives in a temporary folder and is trusted by nothing but the tests.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    QString error;

    static const TestCertificate& get();
};

// An HTTPS server on 127.0.0.1 that answers every request with one fixed response.
class TestHttpsServer : public QObject
{
    Q_OBJECT

public:
    explicit TestHttpsServer(QObject* parent = nullptr);

    bool listen();
    // "127.0.0.1:port", as the host setting holds it.
    QString host() const;
    // A client configuration that trusts the test certificate and nothing else.
    static QSslConfiguration clientConfiguration();

    void setResponse(int status, const QByteArray& body);
    QStringList requestedPaths() const { return m_requestedPaths; }

private:
    void serve(QSslSocket* socket);
    void answer(QSslSocket* socket);

    QSslServer m_server;
    int m_status = 200;
    QByteArray m_body;
    QStringList m_requestedPaths;
};
