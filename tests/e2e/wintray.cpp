// A notification area for the end-to-end test under wine, a shell that can end and start again
// while the programs keep running (wine's own tray lives as long as its desktop):
//   wintray
// A topmost window of the class "Shell_TrayWnd" at the screen's bottom right, which
// Shell_NotifyIcon finds before wine's own, titled "Test tray: N" by the icons it shows. It
// takes what wine's shell32 sends (WM_COPYDATA: the message, then wine's icon record and the
// icon's mask and colour bits), draws each icon in a cell of its own from the left, and hands a
// right click on one to its owner as the shell does (WM_RBUTTONDOWN, WM_RBUTTONUP and
// WM_CONTEXTMENU, in the form of the icon's version). Like a shell that started again, a new
// one knows no icon: a modify of an icon it was never given is refused.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace {

// wine's shell32 record of a Shell_NotifyIcon call (the icon's bits follow it).
struct NotifyData {
    LONG hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    WCHAR szTip[128];
    DWORD dwState;
    DWORD dwStateMask;
    WCHAR szInfo[256];
    UINT uTimeoutOrVersion;
    WCHAR szInfoTitle[64];
    DWORD dwInfoFlags;
    GUID guidItem;
    UINT width;
    UINT height;
    UINT planes;
    UINT bpp;
};

struct Icon {
    HWND owner;
    UINT id;
    UINT callback = 0;
    UINT version = 0;
    HICON image = nullptr;
};

constexpr int Cell = 24;
constexpr int Width = 8 * Cell;

struct Tray {
    std::vector<Icon> icons;
};

Icon* find(Tray& tray, HWND owner, UINT id) {
    for (Icon& icon : tray.icons)
        if (icon.owner == owner && icon.id == id)
            return &icon;
    return nullptr;
}

HICON imageOf(const COPYDATASTRUCT& cds, const NotifyData& data) {
    if (!(data.uFlags & NIF_ICON) || cds.cbData <= sizeof(data))
        return nullptr;
    const DWORD maskBytes = (data.width * data.height + 15) / 16 * 2;
    const DWORD colourBytes = (data.planes * data.width * data.height * data.bpp + 15) / 16 * 2;
    if (cds.cbData < sizeof(data) + maskBytes + colourBytes)
        return nullptr;
    const auto* bits = reinterpret_cast<const BYTE*>(cds.lpData) + sizeof(data);
    return CreateIcon(nullptr, int(data.width), int(data.height), BYTE(data.planes), BYTE(data.bpp),
                      bits, bits + maskBytes);
}

void retitle(HWND hwnd, const Tray& tray) {
    const std::wstring title = L"Test tray: " + std::to_wstring(tray.icons.size());
    SetWindowTextW(hwnd, title.c_str());
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT incoming(HWND hwnd, Tray& tray, const COPYDATASTRUCT& cds) {
    if (cds.cbData < sizeof(NotifyData))
        return FALSE;
    const auto& data = *reinterpret_cast<const NotifyData*>(cds.lpData);
    const HWND owner = reinterpret_cast<HWND>(LONG_PTR(data.hWnd));
    Icon* icon = find(tray, owner, data.uID);
    switch (cds.dwData) {
    case NIM_ADD:
        if (icon)
            return FALSE;
        tray.icons.push_back({owner, data.uID});
        icon = &tray.icons.back();
        break;
    case NIM_MODIFY:
        if (!icon)
            return FALSE; // a new shell knows only the icons added to it
        break;
    case NIM_DELETE:
        if (!icon)
            return FALSE;
        if (icon->image)
            DestroyIcon(icon->image);
        tray.icons.erase(tray.icons.begin() + (icon - tray.icons.data()));
        retitle(hwnd, tray);
        return TRUE;
    case NIM_SETVERSION:
        if (!icon)
            return FALSE;
        icon->version = data.uTimeoutOrVersion;
        return TRUE;
    default:
        return FALSE;
    }
    if (data.uFlags & NIF_MESSAGE)
        icon->callback = data.uCallbackMessage;
    if (HICON image = imageOf(cds, data)) {
        if (icon->image)
            DestroyIcon(icon->image);
        icon->image = image;
    }
    retitle(hwnd, tray);
    return TRUE;
}

// Tells the icon's owner of a mouse message at the screen point, in the form of its version.
void notify(const Icon& icon, UINT message, POINT at) {
    if (!icon.callback)
        return;
    if (icon.version >= 4)
        PostMessageW(icon.owner, icon.callback, MAKEWPARAM(at.x, at.y),
                     MAKELPARAM(message, icon.id));
    else
        PostMessageW(icon.owner, icon.callback, icon.id, message);
}

void mouse(HWND hwnd, Tray& tray, LPARAM lp, UINT message) {
    POINT at{short(LOWORD(lp)), short(HIWORD(lp))};
    const std::size_t cell = std::size_t(at.x / Cell);
    if (cell >= tray.icons.size())
        return;
    const Icon icon = tray.icons[cell];
    ClientToScreen(hwnd, &at);
    notify(icon, message, at);
    if (message == WM_RBUTTONUP && icon.version >= 4)
        notify(icon, WM_CONTEXTMENU, at);
}

LRESULT CALLBACK trayProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* tray = reinterpret_cast<Tray*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (msg) {
    case WM_NCCREATE:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          LONG_PTR(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
        break;
    case WM_COPYDATA:
        return incoming(hwnd, *tray, *reinterpret_cast<const COPYDATASTRUCT*>(lp));
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        for (std::size_t i = 0; i < tray->icons.size(); ++i)
            if (tray->icons[i].image)
                DrawIconEx(dc, int(i) * Cell + 4, 4, tray->icons[i].image, 16, 16, 0, nullptr,
                           DI_NORMAL);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        mouse(hwnd, *tray, lp, msg);
        return 0;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace

int main() {
    Tray tray;
    WNDCLASSW wc{};
    wc.lpfnWndProc = trayProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"Shell_TrayWnd";
    if (!RegisterClassW(&wc))
        return 1;
    const int x = GetSystemMetrics(SM_CXSCREEN) - Width;
    const int y = GetSystemMetrics(SM_CYSCREEN) - Cell;
    HWND hwnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW,
                                L"Shell_TrayWnd", L"Test tray: 0", WS_POPUP | WS_VISIBLE, x, y,
                                Width, Cell, nullptr, nullptr, wc.hInstance, &tray);
    if (!hwnd)
        return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
