#include "students/KolonTablosu.h"

namespace students {

const KolonTanimi* KolonTablosu::kolon(const QString& sutun) const
{
    for (const KolonTanimi& k : kolonlar)
        if (k.sutun.compare(sutun, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

}  // namespace students
