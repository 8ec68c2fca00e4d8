<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>EditCommands</name>
    <message>
        <location filename="../EditCommands.cpp" line="11"/>
        <source>Edit answer</source>
        <translation>Изменить ответ</translation>
    </message>
    <message>
        <location filename="../EditCommands.cpp" line="154"/>
        <source>Move question</source>
        <translation>Переместить вопрос</translation>
    </message>
</context>
<context>
    <name>EditorDocument</name>
    <message>
        <location filename="../EditorDocument.cpp" line="235"/>
        <source>Delete question</source>
        <translation>Удалить вопрос</translation>
    </message>
    <message>
        <location filename="../EditorDocument.cpp" line="253"/>
        <source>Move the crop frame</source>
        <translation>Сдвинуть рамку</translation>
    </message>
    <message>
        <location filename="../EditorDocument.cpp" line="264"/>
        <source>Crop the picture again</source>
        <translation>Обрезать картинку заново</translation>
    </message>
    <message>
        <location filename="../EditorDocument.cpp" line="284"/>
        <source>Fill the empty language</source>
        <translation>Заполнить пустой язык</translation>
    </message>
    <message>
        <location filename="../EditorDocument.cpp" line="302"/>
        <source>Remove the empty line</source>
        <translation>Убрать пустую строку</translation>
    </message>
    <message>
        <location filename="../EditorDocument.cpp" line="378"/>
        <source>Question %1: its picture name &quot;%2&quot; cannot be used</source>
        <translation>Вопрос %1: имя картинки «%2» использовать нельзя</translation>
    </message>
    <message>
        <location filename="../EditorDocument.cpp" line="436"/>
        <source>Question %1 (%2): </source>
        <translation>Вопрос %1 (%2): </translation>
    </message>
</context>
<context>
    <name>Findings</name>
    <message>
        <location filename="../Findings.cpp" line="25"/>
        <source>picture name</source>
        <translation>имя картинки</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="27"/>
        <source>right answer</source>
        <translation>верный ответ</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="29"/>
        <source>first wrong answer</source>
        <translation>первый неверный ответ</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="31"/>
        <source>second wrong answer</source>
        <translation>второй неверный ответ</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="33"/>
        <source>third wrong answer</source>
        <translation>третий неверный ответ</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="67"/>
        <location filename="../Findings.cpp" line="68"/>
        <location filename="../Findings.cpp" line="98"/>
        <location filename="../Findings.cpp" line="122"/>
        <source>English</source>
        <translation>английский</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="67"/>
        <location filename="../Findings.cpp" line="68"/>
        <location filename="../Findings.cpp" line="98"/>
        <location filename="../Findings.cpp" line="122"/>
        <source>Russian</source>
        <translation>русский</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="71"/>
        <source>all four answers in %1 are</source>
        <translation>все четыре ответа (%1)</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="73"/>
        <source>the %1 in %2 is</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="75"/>
        <source>the %1 and the %2 in %3 are</source>
        <translation>%1 и %2 (%3)</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="76"/>
        <source>, the </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="78"/>
        <source>Question %1: %2 copied from %3, not translated</source>
        <translation>Вопрос %1: %2 — скопировано из другого языка (%3) и не переведено</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="96"/>
        <source>The %1 file is kept in Windows-1251, which has no place for %2: saved so, they would become &quot;?&quot;. Saving offers to keep them by saving the file as UTF-8.</source>
        <translation>Файл вопросов (%1) хранится в старой кодировке Windows-1251, в которой нет места для %2: при сохранении они превратятся в «?». При сохранении редактор предложит записать файл в UTF-8, чтобы их сохранить.</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="126"/>
        <source>Question %1: the %2 in %3 is empty</source>
        <translation>Вопрос %1: не заполнено поле «%2» (%3)</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="130"/>
        <source>Question %1, %2 in %3: %4</source>
        <translation>Вопрос %1, поле «%2» (%3): %4</translation>
    </message>
    <message>
        <location filename="../Findings.cpp" line="134"/>
        <source>%1: %2</source>
        <translation>Файл вопросов (%1): %2</translation>
    </message>
</context>
<context>
    <name>PictureCrop</name>
    <message>
        <location filename="../PictureCrop.cpp" line="23"/>
        <source>the file cannot be found or opened</source>
        <translation>файл не найден или не открывается</translation>
    </message>
    <message>
        <location filename="../PictureCrop.cpp" line="25"/>
        <source>not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../EditorWindow.cpp" line="68"/>
        <source>Right answer</source>
        <translation>Верный ответ</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="68"/>
        <source>Wrong answer %1</source>
        <translation>Неверный ответ %1</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="73"/>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="99"/>
        <source>Pelnora Quiz Editor</source>
        <translation>Редактор викторин Пелнора</translation>
    </message>
</context>
<context>
    <name>pelnora::editor::CropView</name>
    <message>
        <location filename="../CropView.cpp" line="29"/>
        <source>Crop frame: drag to move, wheel or + and - to resize, arrows to nudge</source>
        <translation>Рамка кадра: тащите, чтобы сдвинуть; колесо или + и -, чтобы изменить размер; стрелки, чтобы подвинуть</translation>
    </message>
</context>
<context>
    <name>pelnora::editor::EditorWindow</name>
    <message>
        <location filename="../EditorWindow.cpp" line="117"/>
        <location filename="../EditorWindow.cpp" line="183"/>
        <location filename="../EditorWindow.cpp" line="219"/>
        <location filename="../EditorWindow.cpp" line="370"/>
        <location filename="../EditorWindow.cpp" line="515"/>
        <location filename="../EditorWindow.cpp" line="760"/>
        <location filename="../EditorWindow.cpp" line="785"/>
        <location filename="../EditorWindow.cpp" line="1012"/>
        <source>Pelnora Quiz Editor</source>
        <translation>Редактор викторин Пелнора</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="186"/>
        <source>%1 changed on disk, written by another program. Reload the quiz to see it; your changes since the last save would be dropped.</source>
        <translation>Другая программа изменила на диске: %1. Чтобы увидеть эти изменения, загрузите викторину заново; ваши изменения после последнего сохранения при этом пропадут.</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="194"/>
        <location filename="../EditorWindow.cpp" line="796"/>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="197"/>
        <source>Undone: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="199"/>
        <source>Redone: %1</source>
        <translation>Повторено: %1</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="201"/>
        <source>Pictures added so far</source>
        <translation>Сколько картинок уже добавлено</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="203"/>
        <source>Stop adding</source>
        <translation>Остановить добавление</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="220"/>
        <source>These files could not be added:</source>
        <translation>Эти файлы добавить не удалось:</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="230"/>
        <location filename="../EditorWindow.cpp" line="475"/>
        <source>Add pictures</source>
        <translation>Добавить картинки</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="251"/>
        <source>Make a picture quiz from your own photos</source>
        <translation>Сделайте викторину в картинках из своих фотографий</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="253"/>
        <source>&amp;New quiz</source>
        <translation>&amp;Новая викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="254"/>
        <source>&amp;Open quiz...</source>
        <translation>&amp;Открыть викторину...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="255"/>
        <location filename="../EditorWindow.cpp" line="461"/>
        <source>New quiz</source>
        <translation>Новая викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="256"/>
        <source>Open quiz</source>
        <translation>Открыть викторину</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="258"/>
        <source>Recent quizzes</source>
        <translation>Недавние викторины</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="261"/>
        <location filename="../EditorWindow.cpp" line="262"/>
        <source>Open the chosen quiz</source>
        <translation>Открыть выбранную викторину</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="266"/>
        <source>Recent quizzes:</source>
        <translation>Недавние викторины:</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="271"/>
        <location filename="../EditorWindow.cpp" line="468"/>
        <source>Open a quiz folder</source>
        <translation>Открыть папку викторины</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="293"/>
        <source>Opening the quiz</source>
        <translation>Викторина открывается</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="294"/>
        <source>Stop opening</source>
        <translation>Остановить открытие</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="308"/>
        <source>Opening the quiz in %1...</source>
        <translation>Открывается викторина из папки %1...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="333"/>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="344"/>
        <source>Add or drop photos here: each one becomes a question.</source>
        <translation>Добавьте фотографии или перетащите их сюда: каждая станет вопросом.</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="354"/>
        <source>Picture as the child sees it</source>
        <translation>Картинка, какой её увидит ребёнок</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="359"/>
        <source>Crop this picture again</source>
        <translation>Обрезать эту картинку заново</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="374"/>
        <location filename="../EditorWindow.cpp" line="634"/>
        <location filename="../EditorWindow.cpp" line="636"/>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="396"/>
        <source>Fill the empty language from the other</source>
        <translation>Заполнить пустой язык из другого</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="398"/>
        <source>Copies each answer into the other language where it is empty, marked as not translated until you type over it</source>
        <translation>Копирует каждый ответ в другой язык, где там пусто, и помечает копию как непереведённую, пока вы не впишете свой ответ</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="406"/>
        <source>What the checker found</source>
        <translation>Что нашла проверка</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="416"/>
        <source>Remove the empty line</source>
        <translation>Убрать пустую строку</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="422"/>
        <source>Reload</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="447"/>
        <source>&amp;Quiz</source>
        <translation>&amp;Викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="448"/>
        <source>Quiz</source>
        <translation>Викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="465"/>
        <source>Open quiz...</source>
        <translation>Открыть викторину...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="472"/>
        <location filename="../EditorWindow.cpp" line="748"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="473"/>
        <source>Add pictures...</source>
        <translation>Добавить картинки...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="475"/>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp)</source>
        <translation>Картинки (*.jpg *.jpeg *.png *.webp *.gif *.bmp)</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="478"/>
        <location filename="../EditorWindow.cpp" line="712"/>
        <source>Paste picture</source>
        <translation>Вставить картинку</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="479"/>
        <source>Delete question</source>
        <translation>Удалить вопрос</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="481"/>
        <source>Move up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="483"/>
        <source>Move down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="485"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="487"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="499"/>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="500"/>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="612"/>
        <source>%1 has an empty line before question %2</source>
        <translation>В файле %1 пустая строка перед вопросом %2</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="615"/>
        <source>. The game stops there: the questions after it are never asked.</source>
        <translation>. На ней игра останавливается: вопросы после неё никогда не задаются.</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="632"/>
        <source>The %1 file is kept in Windows-1251, which has no place for %2: saved so, they would become &quot;?&quot;. Saving offers to keep them by saving the file as UTF-8.</source>
        <translation>Файл вопросов (%1) хранится в старой кодировке Windows-1251, в которой нет места для %2: при сохранении они превратятся в «?». При сохранении редактор предложит записать файл в UTF-8, чтобы их сохранить.</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="634"/>
        <location filename="../EditorWindow.cpp" line="636"/>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="636"/>
        <source>Copied from %1, not translated</source>
        <translation>Скопировано из другого языка (%1), не переведено</translation>
    </message>
    <message numerus="yes">
        <location filename="../EditorWindow.cpp" line="659"/>
        <source>Adding %n picture(s)...</source>
        <translation>
            <numerusform>Добавляю %n картинку...</numerusform>
            <numerusform>Добавляю %n картинки...</numerusform>
            <numerusform>Добавляю %n картинок...</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="742"/>
        <source>Save the new quiz: its name and where to keep it</source>
        <translation>Сохранить новую викторину: её имя и где её хранить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="747"/>
        <source>Quiz name:</source>
        <translation>Имя викторины:</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="750"/>
        <source>My quiz</source>
        <translation>Моя викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="761"/>
        <source>Cannot make the folder %1: %2</source>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="786"/>
        <source>The quiz was not saved; it is on disk as it was.</source>
        <translation>Викторина не сохранена; на диске она осталась прежней.</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="800"/>
        <source>%1 already holds a quiz. Saving here would replace its questions.</source>
        <translation>В папке %1 уже есть викторина. Если сохранить сюда, её вопросы будут заменены.</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="801"/>
        <source>Open it and add these questions</source>
        <translation>Открыть её и добавить эти вопросы</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="801"/>
        <source>Replace it</source>
        <translation>Заменить её</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="802"/>
        <source>Choose another folder...</source>
        <translation>Выбрать другую папку...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="813"/>
        <source>Add the new questions</source>
        <translation>Добавить новые вопросы</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="827"/>
        <source>Another program changed this quiz on disk after you opened it. Saving now would throw away its changes.</source>
        <translation>После того как вы открыли викторину, другая программа изменила её на диске. Если сохранить сейчас, её изменения пропадут.</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="829"/>
        <source>Save as a copy...</source>
        <translation>Сохранить как копию...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="829"/>
        <source>Reload and drop my changes</source>
        <translation>Загрузить заново без моих изменений</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="829"/>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="846"/>
        <source>%1 cannot hold: %2</source>
        <translation>В файле %1 нет места для: %2</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="850"/>
        <source>Some letters would be lost. The question file is in the old Windows Cyrillic code page, which has no place for them, so they would be saved as &quot;?&quot;.</source>
        <translation>Некоторые буквы пропадут. Файл вопросов записан в старой кириллической кодировке Windows, в ней для них нет места, и они сохранятся как «?».</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="853"/>
        <source>Saved as UTF-8 they are kept. The game reads both; only an old Windows copy of the game would show UTF-8 letters wrongly.</source>
        <translation>Если сохранить файл в UTF-8, они останутся. Игра читает обе кодировки; только старая версия игры для Windows покажет буквы из UTF-8 неправильно.</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="855"/>
        <source>Save as UTF-8</source>
        <translation>Сохранить в UTF-8</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="855"/>
        <source>Save with &quot;?&quot;</source>
        <translation>Сохранить с «?»</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="948"/>
        <source>1 error</source>
        <translation>1 ошибка</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="948"/>
        <source>%1 errors</source>
        <translation>ошибок: %1</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="950"/>
        <source>1 warning</source>
        <translation>1 предупреждение</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="950"/>
        <source>%1 warnings</source>
        <translation>предупреждений: %1</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="952"/>
        <source>1 note</source>
        <translation>1 заметка</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="952"/>
        <source>%1 notes</source>
        <translation>заметок: %1</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="953"/>
        <source>What the checker found: no problems</source>
        <translation>Что нашла проверка: проблем нет</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="954"/>
        <source>What the checker found: %1</source>
        <translation>Что нашла проверка: %1</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="956"/>
        <source>No problems</source>
        <translation>Проблем нет</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="965"/>
        <source>The whole quiz</source>
        <translation>Вся викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="967"/>
        <source>Question %1: %2</source>
        <translation>Вопрос %1: %2</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="970"/>
        <source>Question %1</source>
        <translation>Вопрос %1</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="996"/>
        <source>New finding: %1</source>
        <translation>Новое замечание: %1</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="998"/>
        <source>%1 new findings. The first: %2</source>
        <translation>Новых замечаний: %1. Первое: %2</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="1012"/>
        <source>Save the changes to this quiz?</source>
        <translation>Сохранить изменения в этой викторине?</translation>
    </message>
</context>
<context>
    <name>pelnora::editor::QuestionListModel</name>
    <message>
        <location filename="../QuestionListModel.cpp" line="91"/>
        <source>never asked: after an empty line</source>
        <translation>не задаётся: стоит после пустой строки</translation>
    </message>
</context>
</TS>
