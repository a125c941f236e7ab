#include "TestServer.h"

#include <QTcpSocket>

#include <memory>

namespace ombrelo {

TestServer::TestServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &TestServer::verbunden);
}

QString TestServer::adresse() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void TestServer::verbunden() {
    while (QTcpSocket* s = server_.nextPendingConnection()) {
        s->setParent(this);
        auto puffer = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, s, [this, s, puffer] {
            *puffer += s->readAll();
            const qsizetype ende = puffer->indexOf("\r\n\r\n");
            if (ende < 0) return;
            const QByteArray kopf = puffer->left(ende);
            const QList<QByteArray> erste = kopf.split('\n').first().trimmed().split(' ');
            const QString pfad = QString::fromLatin1(erste.value(1));
            anfragen_.append({pfad, kopf});
            Antwort a{404, QByteArrayLiteral("<html><body>Nicht gefunden</body></html>"), false};
            QList<Antwort>& liste = antworten_[pfad];
            if (!liste.isEmpty()) a = liste.size() > 1 ? liste.takeFirst() : liste.first();
            if (liste.isEmpty()) antworten_.remove(pfad);
            if (a.schweigen) return;
            s->write("HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Length: " +
                     QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body);
            s->disconnectFromHost();
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
}

} // namespace ombrelo
