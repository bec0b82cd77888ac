// Build-time tool: creates the template data file from the schema script. The file is built
// under a temporary name and moved into place only when the whole script ran, so a failed
// build never leaves a half-made template behind.
#include <cstdio>
#include <fstream>
#include <sqlite3.h>
#include <sstream>
#include <string>

namespace {

int failWith(sqlite3* db, const std::string& tmp, const char* what, const char* detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail ? detail : "?");
    if (db)
        sqlite3_close(db);
    std::remove(tmp.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCHEMA.sql OUTPUT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream script;
    script << in.rdbuf();
    const std::string tmp = std::string(argv[2]) + ".tmp";
    std::remove(tmp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return failWith(db, tmp, "cannot create", tmp.c_str());
    const std::string all = "BEGIN;\n" + script.str() + "\nCOMMIT;";
    char* err = nullptr;
    if (sqlite3_exec(db, all.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string detail = err ? err : "?";
        sqlite3_free(err);
        return failWith(db, tmp, "schema failed", detail.c_str());
    }
    if (sqlite3_close(db) != SQLITE_OK)
        return failWith(nullptr, tmp, "cannot close", tmp.c_str());
    if (std::rename(tmp.c_str(), argv[2]) != 0)
        return failWith(nullptr, tmp, "cannot write", argv[2]);
    return 0;
}
