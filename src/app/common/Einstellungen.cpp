#include "app/common/Einstellungen.h"

#include "app/common/DateiZugriff.h"
#include "app/common/Ordner.h"

#include <QDir>

#include <string>

namespace ombrelo {
namespace {

OptionenDatei ausBytes(const QByteArray& bytes) {
    return OptionenDatei(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

QString optionenPfad() {
    return OpPfad() + QStringLiteral("optionen.ini");
}

std::optional<OptionenDatei> optionenLesen() {
    try {
        if (const std::optional<QByteArray> bytes = dateiBytesLesen(optionenPfad()))
            return ausBytes(*bytes);
    } catch (const DateiFehler&) {
    }
    return std::nullopt;
}

void optionenAendern(const std::function<void(OptionenDatei&)>& aendern) {
    const QString pfad = optionenPfad();
    const std::optional<QByteArray> bytes = dateiBytesLesen(pfad);
    OptionenDatei datei = bytes ? ausBytes(*bytes) : OptionenDatei();
    aendern(datei);
    // the folder is made at start-up; it may have gone since
    QDir().mkpath(OpPfad());
    const std::string text = datei.text();
    dateiSicherSchreiben(pfad, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

void SavePosition(std::string_view fenster, int links, int oben) {
    optionenAendern([&](OptionenDatei& d) { d.setzePosition(fenster, links, oben); });
}

FensterPosition positionLesen(std::string_view fenster) {
    const std::optional<OptionenDatei> datei = optionenLesen();
    return datei ? datei->position(fenster) : positionStandard(fenster);
}

} // namespace ombrelo
