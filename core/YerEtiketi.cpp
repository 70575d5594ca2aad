#include "core/YerEtiketi.h"

#include "platform/text/JoinPresent.h"

namespace core {

QString YerEtiketi(const QString& bina, const QString& kat, const QString& oda, const QString& onEk)
{
    // A room with no description shows only where it is, never a bare " / ".
    return text::joinPresent({onEk, QStringLiteral("B:") + bina + QStringLiteral(" K:") + kat + QStringLiteral(" O:") + oda},
                             u" / ");
}

}  // namespace core
