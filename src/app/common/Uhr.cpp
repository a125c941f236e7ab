#include "app/common/Uhr.h"

namespace ombrelo {
namespace {

std::function<QDateTime()>& quelle() {
    static std::function<QDateTime()> q;
    return q;
}

} // namespace

QDateTime Uhr::jetzt() {
    return quelle() ? quelle()() : QDateTime::currentDateTime();
}

void Uhr::setzen(std::function<QDateTime()> q) {
    quelle() = std::move(q);
}

} // namespace ombrelo
