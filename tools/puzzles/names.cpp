/*
 * Turns a mating pattern into the list of names that a puzzle showing it may carry. The list does
 * two jobs in the selection: its length caps how many puzzles of that pattern are chosen, and its
 * order decides which puzzle gets which name, as the JSON writer hands them out from the front.
 * Adding or dropping a name therefore changes which puzzles can be picked, and not just what they
 * are called.
 */
#include "puzzles/names.h"

namespace Puzzles {

// Builds a new vector at each call, but the views point to string literals, which live as long as
// the program, so a caller may keep them after the vector is gone. The switch has no default, so a
// compiler that checks enum switches can point out a pattern without a case.
std::vector<std::string_view> NamesFor(Pattern pattern) {
    // clang-format off
    switch (pattern) {
        // The first name also stands for the pattern in the selection's progress output, so the
        // textbook name has to stay in front.
        case Pattern::CannonBehindHorse:
            return {"Mã hậu pháo", "Mượn ngựa làm ngòi", "Sấm sau vó ngựa", "Ngựa trước pháo sau",
                    "Pháo tựa yên ngựa", "Tên bay qua bờm", "Ngựa chiến dẫn lửa", "Kỵ binh dẫn lối",
                    "Tiền hô hậu ủng"};
        case Pattern::DoubleCannons:
            return {"Pháo trùng", "Song pháo liên châu", "Sấm động hai hồi", "Trùng pháo công thành",
                    "Lửa chồng thêm lửa", "Sấm sét ngang trời", "Song long phun lửa", "Pháo nổ liên hồi",
                    "Lớp sóng dồn dập"};
        case Pattern::Smothered:
            return {"Pháo muộn cung", "Gậy ông đập lưng ông", "Cá nằm trong rọ", "Đóng cửa bắt giặc",
                    "Cung cấm ngạt khói", "Nuôi ong tay áo", "Chim lồng cá chậu", "Tự trói tay chân",
                    "Mượn gió bẻ măng"};
        case Pattern::HeavenAndEarth:
            return {"Thiên địa pháo", "Thiên la địa võng", "Long trời lở đất", "Kinh thiên động địa",
                    "Trên đe dưới búa", "Trời nghiêng đất lệch", "Xoay chuyển càn khôn"};
        case Pattern::IronBolt:
            return {"Thiết môn thuyên", "Then sắt cài cửa", "Pháo đầu khóa cung", "Cửa đóng then cài",
                    "Nội bất xuất", "Khóa chặt trung lộ", "Cổng sắt sập xuống", "Trung pháo trấn thành"};
        // Five names, so at most five puzzles: with five chosen, the test 5 < 5 fails and a sixth
        // is turned down however charming it is.
        case Pattern::TwoSoldiers:
            return {"Nhị quỷ gõ cửa", "Song tốt lập công", "Huynh đệ đồng lòng", "Kề vai sát cánh",
                    "Góp gió thành bão"};
        // The longest list, with ten names. PatternOf tests for two soldiers first, so what
        // arrives here is a mate by one soldier in which no second one is needed.
        case Pattern::Soldier:
            return {"Tốt nhập cung", "Tiểu tốt lập công", "Bé hạt tiêu", "Qua sông không về",
                    "Lấy nhỏ thắng lớn", "Nước chảy đá mòn", "Anh hùng áo vải", "Tiểu đao đoạt mệnh",
                    "Lính trẻ bắt tướng", "Tuổi nhỏ chí lớn"};
        case Pattern::TwoHorses:
            return {"Song mã ẩm tuyền", "Song mã tranh phong", "Đôi ngựa tung vó", "Vó ngựa dập dồn",
                    "Song kỵ phá thành", "Ngựa hí vang trời", "Đôi ngựa chung đường"};
        case Pattern::StableHorse:
            return {"Mã ngọa tào", "Ngựa về máng cỏ", "Mã đáo thành công", "Ngựa quen đường cũ",
                    "Phục binh bên máng", "Ngọa hổ tàng long", "Ngựa chiến áp thành",
                    "Xích Thố truy phong"};
        case Pattern::CornerHorse:
            return {"Mã quải giác", "Bạch mã hiện đề", "Ngựa đạp góc cung", "Vó ngựa bên thềm",
                    "Ngựa sắt Phù Đổng", "Thiên mã hành không", "Kỵ sĩ vào cung"};
        case Pattern::AnglerHorse:
            return {"Mã điếu ngư", "Lã Vọng buông câu", "Ngư ông đắc lợi", "Cá đã cắn câu",
                    "Buông cần sông Vị", "Thả mồi bắt cá", "Cần trúc ao thu"};
        case Pattern::TigerHorse:
            return {"Trắc diện hổ", "Mãnh hổ hạ sơn", "Hổ rình bên núi", "Điệu hổ ly sơn",
                    "Hổ mọc thêm cánh", "Cọp vồ ngang sườn"};
        case Pattern::DoubleCheck:
            return {"Lưỡng chiếu", "Song kiếm hợp bích", "Hai mặt giáp công", "Nhất cử lưỡng tiện",
                    "Họa vô đơn chí", "Thế gọng kìm", "Tả xung hữu đột", "Lưỡng đầu thọ địch"};
        case Pattern::FacingGenerals:
            return {"Bạch diện tướng", "Đối diện tiếu", "Ngự giá thân chinh", "Tướng quân trợ chiến",
                    "Một rừng hai hổ", "Mặt tướng khóa đường", "Ngàn dặm nhìn nhau", "Oan gia ngõ hẹp"};
        case Pattern::TwoRooks:
            return {"Song xe thác", "Song long xuất hải", "Lưỡng long tranh châu", "Hai xe phá trận",
                    "Chiến xa song hành", "Thế như chẻ tre", "Xa luân chiến", "Hai xe khép cửa", "Song xe hợp lực"};
        case Pattern::RookAndHorse:
            return {"Xe mã hợp công", "Ngựa xe như nước", "Xe mã tung hoành", "Thiên binh vạn mã",
                    "Thần tốc tiến quân", "Ngựa dẫn xe theo", "Xe ngựa vây thành", "Bụi cuốn sa trường"};
        case Pattern::RookAndCannon:
            return {"Xe pháo hợp công", "Sấm vang chớp giật", "Hỏa thiêu Xích Bích", "Xe lăn pháo nổ",
                    "Dương đông kích tây", "Mưa tên bão lửa", "Lửa cháy cổng thành", "Phá lũy công thành"};
        case Pattern::HorseAndCannon:
            return {"Mã pháo hợp công", "Ngựa hí pháo gầm", "Cương nhu phối hợp", "Nội công ngoại kích",
                    "Gió cuốn sấm rền", "Vó ngựa trong khói", "Kẻ tung người hứng"};
        // Used when no test in PatternOf fits, such as a mate by a lone rook whose escapes Black's
        // own pieces block.
        case Pattern::Other:
            return {"Bốn bề vây kín", "Thập diện mai phục", "Xuất kỳ bất ý", "Cùng đường mạt lộ",
                    "Trăm sông về biển", "Tiến thoái lưỡng nan"};
    }
    // clang-format on
    return {};
}

}  // namespace Puzzles
