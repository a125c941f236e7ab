#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: every path has a
// queue of answers (the last one repeats), and every request is recorded.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>

namespace ombrelo {

class TestServer : public QObject {
    Q_OBJECT
public:
    struct Antwort {
        int status = 200;
        QByteArray body;
        bool schweigen = false; // accept, but never answer
    };
    struct Anfrage {
        QString pfad;
        QByteArray kopf; // the request's header lines
    };

    TestServer();
    // "http://127.0.0.1:port"
    QString adresse() const;
    quint16 port() const { return server_.serverPort(); }
    void setze(const QString& pfad, QList<Antwort> antworten) { antworten_[pfad] = antworten; }
    const QList<Anfrage>& anfragen() const { return anfragen_; }
    // stops listening: later connections are refused
    void beenden() { server_.close(); }

private:
    void verbunden();
    QTcpServer server_;
    QHash<QString, QList<Antwort>> antworten_;
    QList<Anfrage> anfragen_;
};

} // namespace ombrelo
