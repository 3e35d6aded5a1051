// What Windows knows of a program's windows, for the end-to-end test under wine:
//   winstyle TITLE
// prints "exstyle 0xXXXXXXXX WIDTHxHEIGHT" for each visible top-level window of that title, and
// ends with 1 when there is none.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

struct Query {
    const char* title;
    int found;
};

BOOL CALLBACK each(HWND w, LPARAM param) {
    auto* q = reinterpret_cast<Query*>(param);
    char title[256] = {};
    GetWindowTextA(w, title, sizeof title);
    RECT r{};
    if (!IsWindowVisible(w) || std::strcmp(title, q->title) != 0 || !GetWindowRect(w, &r))
        return TRUE;
    std::printf("exstyle 0x%08lx %ldx%ld\n",
                static_cast<unsigned long>(GetWindowLongW(w, GWL_EXSTYLE)), r.right - r.left,
                r.bottom - r.top);
    ++q->found;
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: winstyle TITLE\n", stderr);
        return 2;
    }
    Query q{argv[1], 0};
    EnumWindows(each, reinterpret_cast<LPARAM>(&q));
    return q.found ? 0 : 1;
}
