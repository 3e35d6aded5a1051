// A window over the whole screen, for the end-to-end test under wine:
//   winfullscreen SECONDS [maximised]
// shows a borderless window covering the primary monitor, as a film or a game does (or, with
// "maximised", a maximised ordinary window), in front of the others for SECONDS, then ends.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

LRESULT CALLBACK proc(HWND w, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
    case WM_TIMER:
        DestroyWindow(w);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        EndPaint(w, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(w, message, wp, lp);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (argc == 3 && std::strcmp(argv[2], "maximised") != 0) || argc > 3) {
        std::fputs("usage: winfullscreen SECONDS [maximised]\n", stderr);
        return 2;
    }
    const UINT ms = static_cast<UINT>(std::atoi(argv[1])) * 1000;
    const bool maximised = argc == 3;
    WNDCLASSW wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"winfullscreen";
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    RegisterClassW(&wc);
    HWND w =
        maximised
            ? CreateWindowExW(0, wc.lpszClassName, L"maximised", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 400, 300, nullptr, nullptr, wc.hInstance, nullptr)
            : CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"full screen", WS_POPUP, 0, 0,
                              GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                              nullptr, wc.hInstance, nullptr);
    if (!w)
        return 1;
    ShowWindow(w, maximised ? SW_SHOWMAXIMIZED : SW_SHOW);
    SetForegroundWindow(w);
    SetTimer(w, 1, ms, nullptr);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
