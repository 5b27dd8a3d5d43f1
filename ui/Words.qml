pragma Singleton
import QtQuick
import Kit

// The fixed words of the scenes in the student's language.
QtObject {
    function say(en: string, tr: string, zh: string): string {
        return Stage.language === "tr" ? tr : Stage.language === "zh" ? zh : en;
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
