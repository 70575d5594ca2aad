/*
 * Keeps one opener function for the whole program and forwards screen requests to it, answering
 * with an empty map while none is set.
 */
#include "common/EkranAcici.h"

namespace common {

namespace {
EkranAciciIslevi& acici()
{
    static EkranAciciIslevi f;
    return f;
}
}  // namespace

void EkranAciciyiKur(EkranAciciIslevi f)
{
    acici() = std::move(f);
}

QVariantMap EkranAc(const QString& ekran, QWidget* sahip, const QVariantMap& girdiler)
{
    const EkranAciciIslevi f = acici();
    return f ? f(ekran, sahip, girdiler) : QVariantMap();
}

}  // namespace common
