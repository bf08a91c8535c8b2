#include "ErrnoText.h"

#include <cerrno>
#include <cstring>

namespace varnok {

std::string ErrnoText(int error) {
    switch (error) {
        case ENOENT:
            return "ファイルまたはフォルダーが見つかりません";
        case EACCES:
        case EPERM:
            return "アクセスが許可されていません";
        case EISDIR:
            return "フォルダーです";
        case ENOTDIR:
            return "パスの途中にフォルダーでないものがあります";
        case ENOSPC:
            return "ディスクの空き容量が足りません";
        case EROFS:
            return "読み取り専用のファイルシステムです";
        case EFBIG:
            return "ファイルが大きすぎます";
        case ENAMETOOLONG:
            return "パスが長すぎます";
        default:
            return std::strerror(error);
    }
}

}  // namespace varnok
