#pragma once

#include <array>
#include <string_view>

namespace local_server {

// The made-up players who fill the boards, the chat and the arena, strongest first. Nobody can register their names.
inline constexpr std::array<std::string_view, 60> rivals = {
    "바람의명궁", "달빛사냥꾼", "백발백중",   "은하수화살", "새벽별",     "폭풍궁수",   "황금과녁",   "불꽃여우",
    "푸른매",     "한발의기적", "밤하늘",     "서리늑대",   "활쏘는곰",   "무지개깃털", "천둥소리",   "숲속요정",
    "별똥별",     "검은독수리", "초코우유",   "만렙토끼",   "구름나그네", "보석부자",   "산들바람",   "붉은노을",
    "명사수김씨", "떡볶이대장", "하얀눈꽃",   "용감한감자", "퇴근한궁수", "솔방울",     "번개다람쥐", "호랑이기운",
    "민트초코",   "느긋한거북", "첫눈",       "고양이집사", "화살비",     "꿀벌대장",   "파도타기",   "군고구마",
    "잠꾸러기",   "단풍잎",     "아기공룡",   "라면한그릇", "봄날의곰",   "반딧불이",   "행운의네잎", "붕어빵",
    "졸린부엉이", "딸기농장",   "동네한바퀴", "수박씨",     "도토리묵",   "말랑젤리",   "오늘도출석", "병아리궁수",
    "소풍가는날", "귤까먹기",   "새싹",       "처음왔어요",
};

}  // namespace local_server
