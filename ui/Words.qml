pragma Singleton
import QtQuick
import Kit

// The fixed words of the scenes in the student's language.
QtObject {
    function say(en: string, tr: string, zh: string): string {
        return Stage.language === "tr" ? tr : Stage.language === "zh" ? zh : en;
    }

    // Where a cell of a board stands, so that cells that look alike have names that tell them apart.
    function place(row: int, column: int): string {
        return say("Row %1, column %2", "Satır %1, sütun %2", "第%1行，第%2列").arg(row).arg(column);
    }
    function placeInGrid(grid: int, row: int, column: int): string {
        return say("Grid %1, row %2, column %3", "Tablo %1, satır %2, sütun %3", "第%1个方格，第%2行，第%3列")
            .arg(grid).arg(row).arg(column);
    }
    // What a control shows, then where it is.
    function named(what: string, where: string): string {
        return what === "" ? where : what + say(", ", ", ", "，") + where;
    }

    readonly property string back: say("Back", "Geri", "返回")
    readonly property string cancel: say("Cancel", "Vazgeç", "取消")
    readonly property string clear: say("Clear", "Temizle", "清除")
    readonly property string close: say("Close", "Kapat", "关闭")
    readonly property string done: say("Done", "Tamam", "完成")
    readonly property string exit: say("Exit", "Çıkış", "退出")
    readonly property string loading: say("Loading", "Yükleniyor", "加载中")
    readonly property string login: say("Login", "Giriş", "登录")
    readonly property string next: say("Next", "İleri", "下一步")
    readonly property string password: say("Password", "Şifre", "密码")
    readonly property string replay: say("Replay", "Tekrar", "重播")
    readonly property string signOut: say("Sign out", "Oturumu kapat", "退出登录")
    readonly property string stop: say("Stop", "Durdur", "停止")
    readonly property string username: say("Username", "Kullanıcı Adı", "用户名")
}
