// The conditions a save relies on beyond its records' own rows (PlanKosulu:
// a bed free, a room unused), checked inside the write.

#include "core/plan/PlanParcalari.h"

#include "platform/db/Database.h"

namespace core {

bool PlanKosulu::tutuyor(db::Database& v) const
{
    if (denetim) return denetim(v);
    for (db::Recordset rs = v.query(sorgu, degerler); !rs.eof(); rs.moveNext())
        if (!bozar || bozar(rs))
            return false;
    return true;
}

namespace plan {

int BozulanKosul(db::Database& v, const QList<PlanKosulu>& kosullar)
{
    for (int i = 0; i < kosullar.size(); ++i)
        if (!kosullar.at(i).tutuyor(v))
            return i;
    return -1;
}

}  // namespace plan

}  // namespace core
