/*
 * Turns an errno value into a reason for the user: each file error handled below gets a message
 * through UiText, and every other value falls back to the C library's text.
 */
#include "ErrnoText.h"

#include <cerrno>
#include <cstring>

#include "core/UiText.h"

namespace varnok {

std::string ErrnoText(int error) {
    switch (error) {
        case ENOENT:
            return UiText("ErrnoText", "ファイルまたはフォルダーが見つかりません");
        case EACCES:
        case EPERM:
            return UiText("ErrnoText", "アクセスが許可されていません");
        case EISDIR:
            return UiText("ErrnoText", "フォルダーです");
        case ENOTDIR:
            return UiText("ErrnoText", "パスの途中にフォルダーでないものがあります");
        case ENOSPC:
            return UiText("ErrnoText", "ディスクの空き容量が足りません");
        case EROFS:
            return UiText("ErrnoText", "読み取り専用のファイルシステムです");
        case EFBIG:
            return UiText("ErrnoText", "ファイルが大きすぎます");
        case ENAMETOOLONG:
            return UiText("ErrnoText", "パスが長すぎます");
        // Codes without a case, and codes the system does not know, get whatever strerror returns.
        default:
            return std::strerror(error);
    }
}

}  // namespace varnok
