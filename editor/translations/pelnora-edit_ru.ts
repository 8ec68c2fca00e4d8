<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CropView</name>
    <message>
        <location filename="../CropView.cpp" line="29"/>
        <source>Crop frame: drag to move, wheel or + and - to resize, arrows to nudge</source>
        <translation>Рамка кадра: тащите, чтобы сдвинуть; колесо или + и -, чтобы изменить размер; стрелки, чтобы подвинуть</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <location filename="../EditorWindow.cpp" line="109"/>
        <location filename="../EditorWindow.cpp" line="304"/>
        <location filename="../EditorWindow.cpp" line="310"/>
        <location filename="../EditorWindow.cpp" line="547"/>
        <location filename="../EditorWindow.cpp" line="601"/>
        <source>Pelnora Quiz Editor</source>
        <translation>Редактор викторин Пелнора</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="121"/>
        <source>Pictures added so far</source>
        <translation>Сколько картинок уже добавлено</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="134"/>
        <location filename="../EditorWindow.cpp" line="281"/>
        <source>Add pictures</source>
        <translation>Добавить картинки</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="146"/>
        <source>Make a picture quiz from your own photos</source>
        <translation>Сделайте викторину в картинках из своих фотографий</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="148"/>
        <source>&amp;New quiz</source>
        <translation>&amp;Новая викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="149"/>
        <source>&amp;Open quiz...</source>
        <translation>&amp;Открыть викторину...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="150"/>
        <location filename="../EditorWindow.cpp" line="267"/>
        <source>New quiz</source>
        <translation>Новая викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="151"/>
        <source>Open quiz</source>
        <translation>Открыть викторину</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="153"/>
        <source>Recent quizzes</source>
        <translation>Недавние викторины</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="159"/>
        <source>Recent quizzes:</source>
        <translation>Недавние викторины:</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="163"/>
        <location filename="../EditorWindow.cpp" line="274"/>
        <source>Open a quiz folder</source>
        <translation>Открыть папку викторины</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="178"/>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="187"/>
        <location filename="../EditorWindow.cpp" line="448"/>
        <source>Move question</source>
        <translation>Переместить вопрос</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="200"/>
        <source>Picture as the child sees it</source>
        <translation>Картинка, какой её увидит ребёнок</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="205"/>
        <location filename="../EditorWindow.cpp" line="213"/>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="219"/>
        <source>Edit answer</source>
        <translation>Изменить ответ</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="229"/>
        <source>Fill the empty language from the other</source>
        <translation>Заполнить пустой язык из другого</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="236"/>
        <source>What the checker found</source>
        <translation>Что нашла проверка</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="256"/>
        <source>&amp;Quiz</source>
        <translation>&amp;Викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="257"/>
        <source>Quiz</source>
        <translation>Викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="271"/>
        <source>Open quiz...</source>
        <translation>Открыть викторину...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="278"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="279"/>
        <source>Add pictures...</source>
        <translation>Добавить картинки...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="281"/>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp)</source>
        <translation>Картинки (*.jpg *.jpeg *.png *.webp *.gif *.bmp)</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="284"/>
        <location filename="../EditorWindow.cpp" line="522"/>
        <source>Paste picture</source>
        <translation>Вставить картинку</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="285"/>
        <location filename="../EditorWindow.cpp" line="459"/>
        <source>Delete question</source>
        <translation>Удалить вопрос</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="286"/>
        <source>Move up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="287"/>
        <source>Move down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="288"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="290"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="296"/>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="297"/>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="425"/>
        <source>The game cannot show some of these characters: they show as &quot;?&quot;</source>
        <translation>Некоторые из этих знаков игра показать не может: они будут видны как &quot;?&quot;</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="433"/>
        <source>Move the crop frame</source>
        <translation>Сдвинуть рамку</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="468"/>
        <source>Fill the empty language</source>
        <translation>Заполнить пустой язык</translation>
    </message>
    <message numerus="yes">
        <location filename="../EditorWindow.cpp" line="484"/>
        <source>Adding %n picture(s)...</source>
        <translation>
            <numerusform>Добавляется %n картинка...</numerusform>
            <numerusform>Добавляются %n картинки...</numerusform>
            <numerusform>Добавляются %n картинок...</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="529"/>
        <source>Save the quiz in a folder</source>
        <translation>Сохранить викторину в папке</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="554"/>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Повторено: %1</translation>
    </message>
    <message>
        <source>New finding: %1</source>
        <translation>Проверка нашла: %1</translation>
    </message>
    <message>
        <source>%1 new findings. The first: %2</source>
        <translation>Проверка нашла новое (%1), первое: %2</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="601"/>
        <source>Save the changes to this quiz?</source>
        <translation>Сохранить изменения в викторине?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../EditorWindow.cpp" line="102"/>
        <source>Right answer</source>
        <translation>Верный ответ</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="102"/>
        <source>Wrong answer %1</source>
        <translation>Неверный ответ %1</translation>
    </message>
</context>
</TS>
