#pragma once
// What a file looked like when it was read: its size, its modification time
// and the bytes the program took from it. Before the program writes its own
// version over the file it asks whether someone else changed it since.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace ombrelo {

class DateiStand {
public:
    DateiStand() = default;
    // The file as it is now; inhalt are the bytes read from its start (for a
    // record only the record). Right after a read or a write.
    static DateiStand merken(const QString& pfad, const QByteArray& inhalt);

    // True when the file at pfad differs in size, time or the bytes taken
    // from it. A file that is gone counts as unchanged: writing it loses
    // nothing. Nothing remembered: unchanged too.
    bool geaendert(const QString& pfad) const;

private:
    bool gemerkt_ = false;
    qint64 groesse_ = 0;
    QDateTime zeit_;
    QByteArray inhalt_;
};

// "Die Datei "pfad" wurde seit dem Einlesen verändert. Trotzdem überschreiben?"
QString geaendertFrage(const QString& pfad);

} // namespace ombrelo
