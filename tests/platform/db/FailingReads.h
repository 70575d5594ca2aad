#pragma once
// A file layer for SQLite that fails chosen reads of database files, as a
// bad sector, a pulled USB stick or a network folder dropping for a moment
// does. While a FailingReads lives it is SQLite's default: every connection
// opened meanwhile reads through it (close the pooled ones first:
// db::Engine::closeAll). One at a time.

#include <sqlite3.h>

#include <cstddef>
#include <cstring>
#include <utility>

namespace dbtest {

class FailingReads {
public:
    FailingReads()
    {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "failing-reads";
        vfs_.szOsFile = int(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &FailingReads::open;
        current() = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FailingReads()
    {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);   // the default again
        current() = nullptr;
    }
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

    // The next n reads of a database file (not of its journal) fail, after
    // `pass` more have gone through.
    void failNext(int n, int pass = 0)
    {
        toFail_ = n;
        toPass_ = pass;
    }
    // The n reads of a database file after its next write fail (the first
    // look at the file after a write of its own is stored).
    void failAfterNextWrite(int n) { afterWrite_ = n; }
    // The next n reads of a rollback journal fail, after `pass` more have
    // gone through.
    void failJournal(int n, int pass = 0)
    {
        journalToFail_ = n;
        journalToPass_ = pass;
    }
    int failed() const { return failed_; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* inner;
        bool database;
        bool journal;
    };

    static FailingReads*& current()
    {
        static FailingReads* c = nullptr;
        return c;
    }
    static sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags)
    {
        auto* self = static_cast<FailingReads*>(vfs->pAppData);
        File* file = reinterpret_cast<File*>(f);
        file->inner = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + sizeof(File));
        file->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        file->journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
        file->base.pMethods = nullptr;
        const int rc = self->base_->xOpen(self->base_, name, file->inner, flags, outFlags);
        if (file->inner->pMethods) file->base.pMethods = &methods();
        return rc;
    }

    static int read(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset)
    {
        FailingReads* self = current();
        const File* file = reinterpret_cast<File*>(f);
        if (self && file->database && self->toFail_ > 0) {
            if (self->toPass_ > 0) {
                --self->toPass_;
            } else {
                --self->toFail_;
                ++self->failed_;
                return SQLITE_IOERR_READ;
            }
        }
        if (self && file->journal && self->journalToFail_ > 0) {
            if (self->journalToPass_ > 0) {
                --self->journalToPass_;
            } else {
                --self->journalToFail_;
                ++self->failed_;
                return SQLITE_IOERR_READ;
            }
        }
        return inner(f)->pMethods->xRead(inner(f), buf, amount, offset);
    }

    static int write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
    {
        const int rc = inner(f)->pMethods->xWrite(inner(f), b, n, o);
        FailingReads* self = current();
        if (self && reinterpret_cast<File*>(f)->database && rc == SQLITE_OK && self->afterWrite_ > 0) {
            self->toFail_ = std::exchange(self->afterWrite_, 0);
            self->toPass_ = 0;
        }
        return rc;
    }

    static const sqlite3_io_methods& methods()
    {
        static const sqlite3_io_methods m = [] {
            sqlite3_io_methods x {};
            x.iVersion = 2;   // no memory-mapped reads: every read goes through xRead
            x.xClose = [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); };
            x.xRead = &FailingReads::read;
            x.xWrite = &FailingReads::write;
            x.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return inner(f)->pMethods->xTruncate(inner(f), n); };
            x.xSync = [](sqlite3_file* f, int fl) { return inner(f)->pMethods->xSync(inner(f), fl); };
            x.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return inner(f)->pMethods->xFileSize(inner(f), n); };
            x.xLock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xLock(inner(f), l); };
            x.xUnlock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xUnlock(inner(f), l); };
            x.xCheckReservedLock = [](sqlite3_file* f, int* r) { return inner(f)->pMethods->xCheckReservedLock(inner(f), r); };
            x.xFileControl = [](sqlite3_file* f, int op, void* a) { return inner(f)->pMethods->xFileControl(inner(f), op, a); };
            x.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
            x.xDeviceCharacteristics = [](sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); };
            x.xShmMap = [](sqlite3_file* f, int r, int s, int e, void volatile** p) { return inner(f)->pMethods->xShmMap(inner(f), r, s, e, p); };
            x.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return inner(f)->pMethods->xShmLock(inner(f), o, n, fl); };
            x.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
            x.xShmUnmap = [](sqlite3_file* f, int d) { return inner(f)->pMethods->xShmUnmap(inner(f), d); };
            return x;
        }();
        return m;
    }

    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_ {};
    int toFail_ = 0;
    int toPass_ = 0;
    int afterWrite_ = 0;
    int journalToFail_ = 0;
    int journalToPass_ = 0;
    int failed_ = 0;
};

}  // namespace dbtest
