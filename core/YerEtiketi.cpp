#include "core/YerEtiketi.h"

namespace core {

QString YerEtiketi(const QString& bina, const QString& kat, const QString& oda, const QString& onEk)
{
    return onEk + QStringLiteral(" / B:") + bina + QStringLiteral(" K:") + kat + QStringLiteral(" O:") + oda;
}

}  // namespace core
